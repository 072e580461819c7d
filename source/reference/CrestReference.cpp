/*
 * Loads the hits' crest factor figures and picks those of a lane. Fallbacks run in a chain: a
 * genre takes what it lacks from the overall entry, and that entry from the defaults of
 * CrestStats.
 */
#include "reference/CrestReference.h"

#include "reference/Json.h"

#include <BinaryData.h>

namespace
{
CrestStats parseStats (const juce::var& value, const CrestStats& fallback)
{
    return { .n = json::countOr (value["n"], fallback.n),
             .median = json::numberOr (value["median"], fallback.median),
             .p25 = json::numberOr (value["p25"], fallback.p25),
             .p75 = json::numberOr (value["p75"], fallback.p75),
             .p10 = json::numberOr (value["p10"], fallback.p10),
             .p90 = json::numberOr (value["p90"], fallback.p90),
             .std = json::numberOr (value["std"], fallback.std) };
}
} // namespace

CrestReference loadCrestReference()
{
    return loadCrestReference (json::bytesOf (BinaryData::crest_reference_json, BinaryData::crest_reference_jsonSize));
}

CrestReference loadCrestReference (std::string_view file)
{
    const auto root = json::parse (file);
    // Parsed first, because the genre parser below falls back on it. A genre with only a median
    // therefore keeps the overall n and percentiles.
    const auto overall = parseStats (root["overall"], {});
    const auto parseGenre = [&] (const juce::var& value) { return parseStats (value, overall); };

    return { overall, json::toMap (root["genres"], parseGenre) };
}

const CrestStats& crestStatsFor (const CrestReference& reference, const juce::String& laneKey)
{
    // The result refers into the reference passed in, which must outlive it.
    const auto* entry = laneKeys::findGenre (reference.genres, laneKey);
    return entry != nullptr ? *entry : reference.overall;
}
