/*
 * Loads the tone curves of the hits and picks those of a lane. Parsing does not reject bad data:
 * gaps become NaN, zero or empty lists, and it is left to forLane and to the users of the curves
 * to test for them.
 */
#include "reference/EqReference.h"

#include "reference/Json.h"

#include <BinaryData.h>

#include <limits>

namespace
{
std::vector<int> intArray (const juce::var& array)
{
    std::vector<int> values;

    for (const auto& element : json::elements (array))
        values.push_back (json::toInt (element));

    return values;
}

std::vector<float> floatArray (const juce::var& array)
{
    std::vector<float> values;

    // A bad element becomes NaN instead of being dropped, so the later values keep their band
    // index.
    for (const auto& element : json::elements (array))
        values.push_back (json::numberOr (element, std::numeric_limits<float>::quiet_NaN()));

    return values;
}

EqCurves parseCurves (const juce::var& value)
{
    // A missing count reads as 0, which marks the entry as unusable in forLane.
    return { .n = json::toInt (value["n"]),
             .curve_db = floatArray (value["curve_db"]),
             .dev_p05 = floatArray (value["dev_p05"]),
             .dev_p10 = floatArray (value["dev_p10"]),
             .dev_p25 = floatArray (value["dev_p25"]),
             .dev_p75 = floatArray (value["dev_p75"]),
             .dev_p90 = floatArray (value["dev_p90"]),
             .dev_p95 = floatArray (value["dev_p95"]),
             .dev_std = floatArray (value["dev_std"]) };
}

EqGenre parseGenre (const juce::var& value)
{
    return { parseCurves (value["bands"]), parseCurves (value["thirds"]) };
}
} // namespace

bool EqReference::hasGenre (const juce::String& laneKey) const
{
    return laneKeys::findGenre (genres, laneKey) != nullptr;
}

const EqGenre& EqReference::forLane (const juce::String& laneKey) const
{
    // An entry without hits or without a region curve gives way to the overall one, so hasGenre
    // may be true while this returns overall. Only the regions are tested: the thirds may be
    // empty, and overall itself is returned unchecked.
    const auto* entry = laneKeys::findGenre (genres, laneKey);
    return entry != nullptr && entry->bands.n >= 1 && ! entry->bands.curve_db.empty() ? *entry : overall;
}

EqReference loadEqReference()
{
    return loadEqReference (json::bytesOf (BinaryData::eq_reference_json, BinaryData::eq_reference_jsonSize));
}

EqReference loadEqReference (std::string_view file)
{
    const auto root = json::parse (file);

    return { .core_bands = intArray (root["core_bands"]),
             .third_ref = intArray (root["third_ref"]),
             .third_core = intArray (root["third_core"]),
             .overall = parseGenre (root["overall"]),
             .genres = json::toMap (root["genres"], parseGenre) };
}
