/*
 * Asks the reference for one metric's figures on a lane and turns valid ones into a window whose
 * width follows the caller's sigmas.
 */
#include "ui/displays/common/HitRange.h"

#include "grading/LaneReferences.h"

HitRange HitRange::of (const WseReference& metrics, const juce::String& metricKey, const juce::String& laneKey,
                       float sigmas)
{
    const auto& stats = metrics.stats (metricKey, laneKey);

    if (! stats.valid)
        return {};

    const auto [low, high] = stats.window (sigmas, LaneReferences::minimumHalfWidthDb);
    return { true, metrics.isJudged (metricKey, laneKey), low, high, stats.median };
}
