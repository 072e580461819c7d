/*
 * Loads the metric distributions from JSON and answers questions about them by metric and lane.
 * Parsing fills the gaps between percentiles, so window can read the fields without checking each
 * one. The lookups run from WseReference through WseMetric to a WseStats, falling back from genre
 * to overall figures on the way, and isJudged makes its decision on the same record that stats
 * returns.
 */
#include "reference/WseReference.h"

#include "reference/Json.h"

#include <BinaryData.h>

#include <algorithm>

namespace
{
// stats returns this by reference for an unknown key, so it has to outlive the call.
constexpr WseStats noStats;

WseStats parseWseStats (const juce::var& value)
{
    const auto read = [&] (const char* name, float fallback) { return json::numberOr (value[name], fallback); };

    WseStats stats;
    stats.n = json::countOr (value["n"], 0);
    stats.valid = stats.n > 0;
    stats.hasTails = value.hasProperty ("p2_5") && value.hasProperty ("p97_5");
    stats.median = read ("median", 0.0f);
    stats.std = read ("std", 0.0f);

    // The order matters, as each fallback must already be set: a missing p5 takes p10, which
    // itself takes the median when missing.
    stats.p25 = read ("p25", stats.median);
    stats.p16 = read ("p16", stats.p25);
    stats.p10 = read ("p10", stats.median);
    stats.p5 = read ("p5", stats.p10);
    stats.p2_5 = read ("p2_5", stats.p10);
    stats.p0_5 = read ("p0_5", stats.p10);

    stats.p75 = read ("p75", stats.median);
    stats.p84 = read ("p84", stats.p75);
    stats.p90 = read ("p90", stats.median);
    stats.p95 = read ("p95", stats.p90);
    stats.p97_5 = read ("p97_5", stats.p90);
    stats.p99_5 = read ("p99_5", stats.p90);
    return stats;
}

WseMetric parseMetric (const juce::var& value)
{
    return { .label = value["label"].toString(),
             .ship = value["ship"].toString(),
             .offset = (float) value["offset"],
             .overall = parseWseStats (value["overall"]),
             .genres = json::toMap (value["genres"], parseWseStats) };
}

// Sigmas between the steps round up, so 1.5 gives the window for 2, and anything above 2 gives the
// widest.
WseStats::Window storedWindow (const WseStats& stats, float sigmas)
{
    if (sigmas <= 1.0f)
        return { stats.p16, stats.p84 };

    if (sigmas <= 2.0f)
        return { stats.p2_5, stats.p97_5 };

    return { stats.p0_5, stats.p99_5 };
}

// Quartiles 2.698 apart give a sigma of 2, so 2 sigmas reach 4 to either side of the median. A
// minimumSigma of 3 would widen that to 6.
WseStats::Window estimatedWindow (const WseStats& stats, float sigmas, float minimumSigma)
{
    const auto halfWidth = sigmas * std::max (minimumSigma, (stats.p75 - stats.p25) / WseStats::sigmasPerIqr);
    return { stats.median - halfWidth, stats.median + halfWidth };
}
} // namespace

WseStats::Window WseStats::window (float sigmas, float minimumHalfWidth) const
{
    const auto natural = hasTails ? storedWindow (*this, sigmas) : estimatedWindow (*this, sigmas, minimumHalfWidth);
    const auto low = std::min (median - minimumHalfWidth, natural.low);
    // With a median of 10, a minimum of 2 and a natural window of 9.5 to 15, the result is 8 to
    // 15. Including low keeps the bounds in order even for a negative minimum.
    return { low, std::max ({ median + minimumHalfWidth, natural.high, low }) };
}

bool WseStats::inWindow (float value, float sigmas, float minimumHalfWidth) const
{
    return window (sigmas, minimumHalfWidth).contains (value);
}

const WseStats& WseMetric::stats (const juce::String& laneKey) const
{
    const auto* entry = laneKeys::findGenre (genres, laneKey);
    // A genre entry without songs is passed over; the overall entry is returned even when it is
    // not valid itself.
    return entry != nullptr && entry->valid ? *entry : overall;
}

bool WseMetric::isJudged (const juce::String& laneKey) const
{
    return (ship == "window" || ship == "window_wide") && stats (laneKey).valid;
}

const WseMetric* WseReference::find (const juce::String& metricKey) const
{
    const auto found = metrics.find (metricKey);
    return found != metrics.end() ? &found->second : nullptr;
}

const WseStats& WseReference::stats (const juce::String& metricKey, const juce::String& laneKey) const
{
    const auto* metric = find (metricKey);
    return metric != nullptr ? metric->stats (laneKey) : noStats;
}

bool WseReference::isJudged (const juce::String& metricKey, const juce::String& laneKey) const
{
    const auto* metric = find (metricKey);
    return metric != nullptr && metric->isJudged (laneKey);
}

WseReference loadWseReference()
{
    return loadWseReference (json::bytesOf (BinaryData::wse_reference_json, BinaryData::wse_reference_jsonSize));
}

WseReference loadWseReference (std::string_view file)
{
    const auto root = json::parse (file);

    WseReference reference;

    // Entries that are not objects are skipped, so find gives null for them.
    for (const auto& [key, value] : json::properties (root["metrics"]))
        if (value.getDynamicObject() != nullptr)
            reference.metrics[key.toString()] = parseMetric (value);

    return reference;
}
