#pragma once

#include "reference/MetricKeys.h"
#include "reference/WseReference.h"

/** Where the hits of one lane sit on one metric, at the user's range setting. */
struct HitRange
{
    /** The metric's window for a lane; an unknown metric or an empty reference gives a range that is not valid. */
    static HitRange of (const WseReference& metrics, const juce::String& metricKey, const juce::String& laneKey,
                        float sigmas);

    bool contains (float value) const { return low <= value && value <= high; }

    bool valid = false;  // the lane has figures for the metric
    bool judged = false; // ... and they are of a kind that a take may be held against
    float low = 0.0f;
    float high = 0.0f;
    float median = 0.0f;
};
