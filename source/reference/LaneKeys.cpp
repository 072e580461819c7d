/*
 * Takes lane keys apart and decides whether a song belongs to a lane. The prefix selects the test,
 * and the text after the first colon is what the song is held against.
 */
#include "reference/LaneKeys.h"

namespace laneKeys
{
namespace
{
juce::String afterPrefix (const juce::String& laneKey)
{
    return laneKey.fromFirstOccurrenceOf (":", false, false);
}

bool spanHolds (const juce::String& years, int year)
{
    // Both ends count: "2010-2019" holds 2010 and 2019. Without a dash the last year reads as 0,
    // so no known year fits.
    const auto first = years.upToFirstOccurrenceOf ("-", false, false).getIntValue();
    const auto last = years.fromFirstOccurrenceOf ("-", false, false).getIntValue();
    return first <= year && year <= last;
}

bool isNamed (VocalRegister vocalRegister, const juce::String& name)
{
    const auto index = (std::size_t) vocalRegister;
    return vocalRegister != VocalRegister::none && index < registerNames.size() && name == registerNames[index];
}
} // namespace

juce::String genreOf (const juce::String& laneKey)
{
    return laneKey.startsWith (genrePrefix) ? afterPrefix (laneKey) : juce::String();
}

bool admits (const juce::String& laneKey, const juce::String& genre, int year, VocalRegister vocalRegister)
{
    // An unknown genre is refused even if the key has nothing after its prefix.
    if (laneKey.startsWith (genrePrefix))
        return genre.isNotEmpty() && genre == afterPrefix (laneKey);

    if (laneKey.startsWith (eraPrefix))
        return year != 0 && spanHolds (afterPrefix (laneKey), year);

    if (laneKey.startsWith (registerPrefix))
        return isNamed (vocalRegister, afterPrefix (laneKey));

    return laneKey == all;
}
} // namespace laneKeys
