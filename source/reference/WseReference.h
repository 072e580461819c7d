#pragma once

#include "reference/LaneKeys.h"

#include <string_view>

/** The distribution of one metric over one population of hits, in the metric's own unit. */
struct WseStats
{
    struct Window
    {
        float low = 0.0f;
        float high = 0.0f;

        /** The bounds are inside; NaN is not. */
        bool contains (float value) const { return low <= value && value <= high; }
    };

    /** The distance between the quartiles of a normal distribution. */
    static constexpr float sigmasPerIqr = 1.349f;

    /** Where the middle 68, 95 or 99 % of the hits lie, for 1, 2 or 3 sigmas. It always reaches at least
        minimumHalfWidth to either side of the median.
    */
    Window window (float sigmas, float minimumHalfWidth) const;

    bool inWindow (float value, float sigmas, float minimumHalfWidth) const;

    bool valid = false; ///< at least one song has the metric
    int n = 0;
    float median = 0.0f;
    float p0_5 = 0.0f, p2_5 = 0.0f, p5 = 0.0f, p10 = 0.0f, p16 = 0.0f, p25 = 0.0f;
    float p75 = 0.0f, p84 = 0.0f, p90 = 0.0f, p95 = 0.0f, p97_5 = 0.0f, p99_5 = 0.0f;
    bool hasTails = false; ///< without the outer percentiles, windows are estimated from the quartiles
    float std = 0.0f;
};

/** One measurement of a vocal, over all hits and by genre. */
struct WseMetric
{
    /** The valid entry of a genre lane's genre if there is one, else the overall entry. */
    const WseStats& stats (const juce::String& laneKey) const;

    /** Whether a take is held against this metric's window in that lane. Other metrics are only shown. */
    bool isJudged (const juce::String& laneKey) const;

    juce::String label;
    juce::String ship; ///< the grading kind: "window", "window_wide", "display" and so on
    float offset = 0.0f;
    WseStats overall;
    std::map<juce::String, WseStats> genres;
};

/** The width, space, esses, dynamics, level and masking metrics, by key (see MetricKeys.h).
    Read-only once loaded, so any thread may read it.
*/
struct WseReference
{
    /** Null for an unknown key. */
    const WseMetric* find (const juce::String& metricKey) const;

    /** WseMetric::stats; a record that is not valid for an unknown key. */
    const WseStats& stats (const juce::String& metricKey, const juce::String& laneKey) const;

    /** WseMetric::isJudged; false for an unknown key. */
    bool isJudged (const juce::String& metricKey, const juce::String& laneKey) const;

    std::map<juce::String, WseMetric> metrics;
};

/** From the embedded file. */
WseReference loadWseReference();

/** From a file's bytes. A missing percentile takes the next one towards the median. */
WseReference loadWseReference (std::string_view file);
