/*
 * Builds the range of hit tails from up to three measured points, filling in missing ones, and
 * interpolates between them.
 */
#include "ui/displays/space/TailCorridor.h"

#include <algorithm>

TailCorridor::TailCorridor (const std::array<HitRange, 3>& measured)
{
    // A phrase counts as ended once it has dropped by 6 dB.
    constexpr HitRange phraseEnd { .low = -6.0f, .high = -6.0f, .median = -6.0f };
    constexpr HitRange typicalFirst { .low = -17.0f, .high = -9.0f, .median = -13.0f };

    knots[0] = phraseEnd;
    knots[1] = measured[0].valid ? measured[0] : typicalFirst;

    // Each gap is estimated from the knot before it: after -17 to -9 dB comes -24 to -16.
    for (size_t i = 2; i < knots.size(); ++i)
    {
        const auto& before = knots[i - 1];
        const HitRange estimate { .low = before.low - 7.0f, .high = before.low + 1.0f, .median = before.median - 3.0f };
        knots[i] = measured[i - 1].valid ? measured[i - 1] : estimate;
    }
}

HitRange TailCorridor::at (float msAfterPhrase) const
{
    const auto position = msAfterPhrase > 0.0f ? std::min (msAfterPhrase, lengthMs) / judgedMs : 0.0f;
    // At 150 ms the position is 1.5, halfway between knots 1 and 2. The cap keeps index + 1 valid
    // at the corridor's end.
    const auto index = std::min ((size_t) position, knots.size() - 2);
    const auto between = [&] (float HitRange::*edge)
    { return juce::jmap (position - (float) index, knots[index].*edge, knots[index + 1].*edge); };

    const auto low = between (&HitRange::low);
    return { true, isUsable(), low, std::max (between (&HitRange::high), low), between (&HitRange::median) };
}
