/*
 * Writes the tone curves of each lane as JSON. Both public functions go through laneFile, which
 * picks lanes from shipLanes by the prefix of their key and keeps their order there; laneEntry
 * then selects the songs of a lane and turns their corridor into one entry. The lane of all songs
 * is in both files, whatever the prefixes.
 */
#include "compile/JsonText.h"
#include "compile/Writers.h"
#include "reference/LaneSet.h"

namespace dataFiles
{
namespace
{
using namespace jsonText;

// The text below repeats this number for readers of the file, so the two must change together.
constexpr std::size_t minimumForOwnCurves = 8;

constexpr auto method =
    "Median and quartiles of the songs' tone contours. A lane of fewer than 8 songs has the curves of ALL.";

std::string laneEntry (const Population& songs, const juce::String& key)
{
    const auto members = songs.where ([&] (const SongRow& song)
                                      { return laneKeys::admits (key, song.genre, song.year, song.vocalRegister); });
    // Only the curves fall back to all songs. A lane of 7 songs still reports an "n" of 7, and one
    // of 8 has its own curves.
    const auto corridor = (members.size() >= minimumForOwnCurves ? members : songs).corridor();

    return tallObject ({ { "name", text (key) },
                         { "n", count (members.size()) },
                         { "freqs_hz", numberArray (bands::centresHz) },
                         { "median_db", numberArray (corridor.median_db) },
                         { "p25_db", numberArray (corridor.p25_db) },
                         { "p75_db", numberArray (corridor.p75_db) } });
}

/** "ALL", and the lanes that have one of these prefixes. */
std::string laneFile (const Population& songs, const juce::StringArray& prefixes)
{
    std::vector<std::string> entries;

    for (const auto& lane : shipLanes)
    {
        const juce::String key (lane.key);

        // The colon is kept in the part compared, so a key "x:y" is looked up as "x:" and the
        // prefixes must end in a colon too.
        if (key == laneKeys::all || prefixes.contains (key.upToFirstOccurrenceOf (":", true, false)))
            entries.push_back (laneEntry (songs, key));
    }

    return tallObject ({ { "meta", object ({ { "method", text (method) } }) }, { "lanes", tallArray (entries) } })
           + '\n';
}
} // namespace

std::string writeLanes (const Population& songs)
{
    return laneFile (songs, { laneKeys::genrePrefix, laneKeys::eraPrefix });
}

std::string writeRegisterLanes (const Population& songs)
{
    return laneFile (songs, { laneKeys::registerPrefix });
}
} // namespace dataFiles
