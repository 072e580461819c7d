/*
 * Groups the songs by artist and writes two files from the grouping: a binary song file and a JSON
 * reference of metric quartiles. The binary one holds a header, the genre names, the artists and
 * then the songs, and a song refers to its genre and artist by their index in those earlier lists.
 * The artists come from a sorted map, so their order, and with it the indices, follows from the
 * names and not from the order of the songs.
 */
#include "compile/Summaries.h"
#include "compile/Writers.h"
#include "grading/Statistics.h"
#include "reference/MetricKeys.h"
#include "reference/SongFile.h"

#include <algorithm>

namespace dataFiles
{
namespace
{
using namespace jsonText;

/** The songs of each artist, by name. An artist's place here is their index in the song file. */
using Artists = std::map<juce::String, Population>;

constexpr auto method = "Median and quartiles of each metric over those of the artist's songs that have it.";

Artists artistsOf (const Population& songs)
{
    Artists artists;

    // A song without an artist joins no group here, but it is still written as a song and can
    // count among the number ones.
    for (const SongRow& song : songs)
        if (song.artist.isNotEmpty())
            artists[song.artist].add (song);

    return artists;
}

std::string artistEntry (const Population& songs)
{
    Members metrics;

    // A metric that none of these songs has is left out of the entry.
    for (const auto* key : metricKeys::ofArtists)
        if (const auto sample = songs.sample (key); sample.size() > 0)
            metrics.push_back ({ key, object (summaries::quartiles (sample)) });

    return tallObject ({ { "songs", count (songs.size()) }, { "metrics", tallObject (metrics) } });
}

char genreIndex (const juce::String& genre)
{
    const auto& names = songFile::genreNames;
    // The position in genreNames, counted from 0; a name that is not in the list gives the list's
    // size.
    return (char) (std::find (names.begin(), names.end(), genre) - names.begin());
}

/** On a tie, the genre that is listed first. */
juce::String commonestGenre (const Population& songs)
{
    const auto isRarer = [&] (const char* a, const char* b)
    { return songs.ofGenre (a).size() < songs.ofGenre (b).size(); };
    return *std::max_element (songFile::genreNames.begin(), songFile::genreNames.end(), isRarer);
}

void writeName (juce::OutputStream& out, const juce::String& name)
{
    // The length counts UTF-8 bytes, not characters, and one byte can hold 255 at most.
    out.writeByte ((char) name.getNumBytesAsUTF8());
    out.write (name.toRawUTF8(), name.getNumBytesAsUTF8());
}

void writeCurve (juce::OutputStream& out, const bands::Curve& curve)
{
    // Levels are stored as whole multiples of stepDb, so a reader has to multiply by the same
    // constant to get decibels back.
    for (const auto level : curve)
        out.writeShort ((short) statistics::roundedInt (level / songFile::stepDb));
}

void writeHeader (juce::OutputStream& out, std::size_t numArtists, std::size_t numSongs)
{
    out.write (songFile::signature.data(), songFile::signature.size());
    out.writeShort (bands::numThirds);
    out.writeShort ((short) songFile::genreNames.size());
    out.writeShort ((short) numArtists);
    out.writeShort (0);
    out.writeInt ((int) numSongs);
}

void writeArtist (juce::OutputStream& out, const juce::String& name, const Population& songs)
{
    writeName (out, name);
    out.writeByte (genreIndex (commonestGenre (songs)));
    out.writeShort ((short) songs.size());
    out.writeShort ((short) songs.size()); // every one of them is in the song table

    const auto corridor = songs.corridor();

    for (const auto& curve : { corridor.median_db, corridor.p25_db, corridor.p75_db })
        writeCurve (out, curve);
}

void writeSong (juce::OutputStream& out, const SongRow& song, const Artists& artists)
{
    const auto artist = artists.find (song.artist);

    writeCurve (out, song.contour());
    out.writeShort ((short) song.year);
    out.writeByte (genreIndex (song.genre));
    out.writeByte ((char) song.vocalRegister);
    // The index is the artist's distance from the start of the map, so the third artist gets 2. It
    // matches the file because writeSongFile writes the artists in the order of this same map.
    out.writeShort (
        (short) (artist != artists.end() ? std::distance (artists.begin(), artist) : HitStrands::Song::noArtist));
    out.writeByte ((char) song.peak);
    out.writeByte (0);
}
} // namespace

std::string writeSongFile (const Population& songs)
{
    const auto artists = artistsOf (songs);

    juce::MemoryOutputStream out;
    writeHeader (out, artists.size(), songs.size());

    for (const auto* genre : songFile::genreNames)
        writeName (out, genre);

    for (const auto& [name, ownSongs] : artists)
        writeArtist (out, name, ownSongs);

    for (const SongRow& song : songs)
        writeSong (out, song, artists);

    // The size is passed along because the data contains zero bytes, at which a plain C string
    // would end.
    return { static_cast<const char*> (out.getData()), out.getDataSize() };
}

std::string writeArtistReference (const Population& songs)
{
    Members entries;

    for (const auto& [name, ownSongs] : artistsOf (songs))
        entries.push_back ({ name, artistEntry (ownSongs) });

    // Drawn from all the songs, with or without an artist's name, and appended after the sorted
    // artists. If no song peaked at 1, there is no such entry.
    if (const auto numberOnes = songs.where ([] (const SongRow& song) { return song.peak == 1; });
        numberOnes.size() > 0)
        entries.push_back ({ HitStrands::numberOnesName, artistEntry (numberOnes) });

    return tallObject ({ { "method", text (method) }, { "offsets", object ({}) }, { "artists", tallObject (entries) } })
           + '\n';
}
} // namespace dataFiles
