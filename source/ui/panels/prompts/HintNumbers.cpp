/*
 * Averages the long-term band levels over three frequency ranges and gives the two low ones
 * relative to the mid one. The first lane serves only as the list of band centres. The active
 * share comes from the verdict alone.
 */
#include "ui/panels/prompts/HintNumbers.h"

#include <optional>

namespace
{
/** Of the bands whose centres lie in the range, both ends included; nothing if there are none. */
std::optional<float> meanLevelDb (const bands::Curve& levelsDb, const bands::Curve& centresHz, float lowHz,
                                  float highHz)
{
    auto sum = 0.0f;
    auto count = 0;

    for (size_t band = 0; band < centresHz.size(); ++band)
    {
        if (centresHz[band] >= lowHz && centresHz[band] <= highHz)
        {
            sum += levelsDb[band];
            ++count;
        }
    }

    // The mean is of the decibel values themselves: -20 and -30 give -25.
    return count > 0 ? std::optional (sum / static_cast<float> (count)) : std::nullopt;
}
} // namespace

HintNumbers hintNumbers (const LTASAnalyzer::Snapshot& tone, const LaneSet& laneSet, const LaneVerdict& verdict)
{
    HintNumbers hints;
    // Set before the early return, so it holds even when nothing is measured. No seconds gives 0
    // instead of a division by zero.
    hints.activeShare = verdict.seconds > 0.0f ? verdict.activeSeconds / verdict.seconds : 0.0f;

    if (! tone.valid || laneSet.lanes.empty())
        return hints;

    const auto& centresHz = laneSet.lanes.front().freqs_hz;
    const auto sub = meanLevelDb (tone.longTermLaneDb, centresHz, 40.0f, 63.0f);
    const auto bass = meanLevelDb (tone.longTermLaneDb, centresHz, 80.0f, 160.0f);
    const auto mid = meanLevelDb (tone.longTermLaneDb, centresHz, 500.0f, 2000.0f);

    // One range without a band leaves both differences at their defaults.
    if (sub && bass && mid)
    {
        hints.measured = true;
        hints.subVsMidDb = *sub - *mid;
        hints.bassVsMidDb = *bass - *mid;
    }

    return hints;
}
