/*
 * Maps case through two parallel alphabets, one character at a time, without consulting a locale.
 */
#include "grading/LetterCase.h"

namespace letters
{
namespace
{
// Letters pair by position, so both strings must keep the same order and length; ß stays
// unchanged.
constexpr auto capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŒ";
constexpr auto smallLetters = "abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþœ";

juce::String translated (const juce::String& text, const char* from, const char* to)
{
    return text.replaceCharacters (juce::String::fromUTF8 (from), juce::String::fromUTF8 (to));
}
} // namespace

juce::String upperCase (const juce::String& text)
{
    return translated (text, smallLetters, capitals);
}

juce::String lowerCase (const juce::String& text)
{
    return translated (text, capitals, smallLetters);
}
} // namespace letters
