/*
 * Holds the table of single hits with their artists, and answers which songs belong to a lane or
 * an overlay. The song file supplies the tables, and the artist file then adds metrics to the
 * artists found there by name. Songs point to artists and genres by index, and those indices are
 * tested at each lookup because a damaged file may exceed the tables.
 */
#include "reference/HitStrands.h"

#include "reference/Json.h"
#include "reference/SongFile.h"

#include <BinaryData.h>

#include <algorithm>

namespace
{
using Artist = HitStrands::Artist;

// Builds the record of the number ones from the songs' contours. The same count serves as songs
// and linkedSongs, since the corridor is made from songs in the table.
Artist collectNumberOnes (const std::vector<HitStrands::Song>& songs)
{
    std::vector<bands::Curve> contours;

    for (const auto& song : songs)
        if (song.isNumberOne())
            contours.push_back (song.bands);

    const auto count = (int) contours.size();
    return { ToneCorridor::of (contours), HitStrands::numberOnesName, {}, count, count, {} };
}

Artist::Ref parseRef (const juce::var& value)
{
    return { json::toInt (value["n"]), (float) value["median"], (float) value["p25"], (float) value["p75"] };
}

/** Of several artists of one name, the last takes the figures. */
Artist* findOwner (HitStrands& database, const juce::String& name)
{
    // The number ones are not in the artist table, so their name is matched separately.
    auto* owner = name == HitStrands::numberOnesName ? &database.numberOnes : nullptr;

    for (auto& artist : database.artists)
        if (artist.name == name)
            owner = &artist;

    return owner;
}

void readMetrics (HitStrands& database, std::string_view artistFile)
{
    const auto root = json::parse (artistFile);

    // Names that have no owner in the database are passed over, so the artist file cannot add
    // artists.
    for (const auto& [name, entry] : json::properties (root["artists"]))
        if (auto* owner = findOwner (database, name.toString()))
            owner->metrics = json::toMap (entry["metrics"], parseRef);
}

bool isNamedBy (const Artist& artist, const juce::String& overlayKey)
{
    constexpr std::string_view prefix = overlayKeys::artistPrefix;
    // Both views borrow the strings' own bytes, so no key has to be built for each artist
    // compared.
    const std::string_view key = overlayKey.toRawUTF8();
    return key.starts_with (prefix) && key.substr (prefix.size()) == artist.name.toRawUTF8();
}
} // namespace

const Artist::Ref* HitStrands::Artist::findMetric (const juce::String& metricKey) const
{
    const auto found = metrics.find (metricKey);
    return found != metrics.end() ? &found->second : nullptr;
}

const HitStrands& HitStrands::instance()
{
    using namespace BinaryData;
    // A function's static is initialised once even when several threads make the first call.
    static const HitStrands embedded (json::bytesOf (hit_strands_bin, hit_strands_binSize),
                                      json::bytesOf (artist_reference_json, artist_reference_jsonSize));
    return embedded;
}

HitStrands::HitStrands (std::string_view songFile, std::string_view artistFile)
{
    // The metrics must come after the move, as they are written into the artists it brings. If the
    // song file is refused, the artist file is not read at all.
    if (auto database = songFile::read (songFile))
    {
        *this = std::move (*database);
        readMetrics (*this, artistFile);
    }
}

// The number ones are collected from the member songs, not from the parameter, which has been
// moved from by then. This relies on songs being declared before numberOnes.
HitStrands::HitStrands (std::vector<juce::String> genreNames, std::vector<Artist> artistTable,
                        std::vector<Song> songTable)
    : genres (std::move (genreNames)),
      artists (std::move (artistTable)),
      songs (std::move (songTable)),
      numberOnes (collectNumberOnes (songs))
{
}

const Artist* HitStrands::findOverlay (const juce::String& overlayKey) const
{
    // Without a single number one there is no corridor to draw, so the key names nothing.
    if (overlayKey == overlayKeys::numberOnes)
        return numberOnes.songs >= 1 ? &numberOnes : nullptr;

    const auto found = std::find_if (artists.begin(), artists.end(),
                                     [&] (const Artist& artist) { return isNamedBy (artist, overlayKey); });
    return found != artists.end() ? &*found : nullptr;
}

bool HitStrands::inOverlay (const Song& song, const juce::String& overlayKey) const
{
    if (overlayKey == overlayKeys::numberOnes)
        return song.isNumberOne();

    // The cast turns noArtist, which is -1, into a huge index that fails the size check.
    const auto index = (std::size_t) song.artist;
    return index < artists.size() && isNamedBy (artists[index], overlayKey);
}

bool HitStrands::matchesLane (const Song& song, const juce::String& laneKey) const
{
    // A genre index beyond the table reads as an empty name. That rules out genre lanes, while the
    // other lanes can still admit the song.
    const auto index = (std::size_t) song.genre;
    return laneKeys::admits (laneKey, index < genres.size() ? genres[index] : juce::String(), song.year,
                             song.vocalRegister);
}
