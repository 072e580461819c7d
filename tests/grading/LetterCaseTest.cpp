/*
 * Checks that changing the case of a name gives the same text before and after a switch to a
 * Turkish locale.
 */
#include "grading/LetterCase.h"
#include "support/ForeignLocale.h"

#include <gtest/gtest.h>

TEST (LetterCase, IsTheSameInEveryLocale)
{
    const auto check = []
    {
        const auto name = juce::String::fromUTF8 ("Iris & Zoé Müller #1");
        EXPECT_EQ (letters::upperCase (name), juce::String::fromUTF8 ("IRIS & ZOÉ MÜLLER #1"));
        EXPECT_EQ (letters::lowerCase (letters::upperCase (name)), juce::String::fromUTF8 ("iris & zoé müller #1"));
    };

    check();

    const test::ForeignLocale turkish;
    check();
}
