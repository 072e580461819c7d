/*
 * Reads the overall and per-genre level windows from JSON, and picks the one that suits a lane.
 */
#include "reference/VocalLevelReference.h"

#include "reference/Json.h"

#include <BinaryData.h>

namespace
{
LevelWindow parseWindow (const juce::var& value)
{
    return { .n = json::countOr (value["n"], 0),
             .median = json::numberOr (value["median"], 0.0f),
             .p25 = json::numberOr (value["p25"], 0.0f),
             .p75 = json::numberOr (value["p75"], 0.0f) };
}
} // namespace

VocalLevelReference loadVocalLevelReference()
{
    using namespace BinaryData;
    return loadVocalLevelReference (json::bytesOf (vocal_level_reference_json, vocal_level_reference_jsonSize));
}

VocalLevelReference loadVocalLevelReference (std::string_view file)
{
    const auto root = json::parse (file);
    return { parseWindow (root["overall"]), json::toMap (root["genres"], parseWindow) };
}

// The result refers into reference, which has to outlive it. Lanes for "ALL", registers and eras
// get the overall entry, as does a genre that the file does not list.
const LevelWindow& vocalLevelFor (const VocalLevelReference& reference, const juce::String& laneKey)
{
    const auto* entry = laneKeys::findGenre (reference.genres, laneKey);
    return entry != nullptr ? *entry : reference.overall;
}
