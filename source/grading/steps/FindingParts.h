#pragma once

#include "grading/Statistics.h"

#include <juce_core/juce_core.h>

namespace grading
{
/** Points of severity as a Finding carries them: whole, and at most 100. */
inline int severityOf (double points)
{
    return statistics::roundedInt (std::min (points, 100.0));
}

/** For a problem that is clear as soon as it is found: 30 there, and 100 when it has gone all of its way. */
inline int severityOfShare (double share)
{
    constexpr auto mildest = 30.0;
    return severityOf (mildest + share * (100.0 - mildest));
}

/** Whom a message compares the take with: "pop hit vocals", or without a genre "hit vocals". */
inline juce::String hitVocalsOf (const juce::String& genre)
{
    return genre.isEmpty() ? "hit vocals" : genre + " hit vocals";
}
} // namespace grading
