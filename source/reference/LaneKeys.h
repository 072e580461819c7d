#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <map>

/** The values are those stored in the song database. */
enum class VocalRegister : juce::uint8
{
    none,
    low,
    mid,
    high
};

/** A lane key is "ALL", or a prefix followed by a genre, a register or a span of years ("era:1990-2004").
    Keys and genre names are compared exactly.
*/
namespace laneKeys
{
constexpr auto all = "ALL";
constexpr auto genrePrefix = "genre:";
constexpr auto registerPrefix = "register:";
constexpr auto eraPrefix = "era:";

/** By VocalRegister. */
inline constexpr std::array registerNames { "", "low", "mid", "high" };

/** The genre of a genre lane; empty for any other lane. */
juce::String genreOf (const juce::String& laneKey);

/** Whether a song of this genre, year (0 when unknown) and register belongs to the lane. */
bool admits (const juce::String& laneKey, const juce::String& genre, int year, VocalRegister vocalRegister);

/** The entry for a genre lane's genre; null for any other lane, and for a genre without one. */
template <typename Entry>
const Entry* findGenre (const std::map<juce::String, Entry>& genres, const juce::String& laneKey)
{
    if (! laneKey.startsWith (genrePrefix))
        return nullptr;

    const auto found = genres.find (genreOf (laneKey));
    return found != genres.end() ? &found->second : nullptr;
}
} // namespace laneKeys
