#include "ui/displays/common/HitRange.h"

HitRange HitRange::of (const WseReference& metrics, const juce::String& metricKey, const juce::String& laneKey,
                       float sigmas)
{
    constexpr float smallestHalfWidthDb = 0.5f;

    const auto& stats = metrics.stats (metricKey, laneKey);

    if (! stats.valid)
        return {};

    const auto [low, high] = stats.window (sigmas, smallestHalfWidthDb);
    return { true, metrics.isJudged (metricKey, laneKey), low, high, stats.median };
}
