/*
 * Builds a song database from random numbers with a fixed seed. The songs come first, then the
 * artists are summed up from the songs that name them, and the metrics are filled in once the
 * database exists. One generator runs through all the steps, so a draw added or moved anywhere
 * changes everything drawn after it.
 */
#include "support/SongDatabase.h"

#include "reference/LaneSet.h"
#include "reference/MetricKeys.h"
#include "reference/SongFile.h"
#include "reference/WseReference.h"

namespace test
{
namespace
{
constexpr auto numGenres = (int) songFile::genreNames.size();

/** Roughly normal, with a standard deviation of 1. */
float scatter (juce::Random& random)
{
    // Each term is uniform from -1 to 1 with a variance of 1/3, so three add up to a variance of
    // 1. The result stays within -3 to 3.
    auto sum = 0.0f;

    for (int i = 0; i < 3; ++i)
        sum += 2.0f * random.nextFloat() - 1.0f;

    return sum;
}

/** Neighbouring bands stray together, as those of a voice do. */
bands::Curve contourAround (const Lane& lane, juce::Random& random)
{
    auto contour = lane.median_db;
    auto sigmas = scatter (random);

    for (std::size_t band = 0; band < contour.size(); ++band)
    {
        // As 0.8² + 0.6² = 1, the deviation keeps its variance of 1 from band to band while
        // following its neighbour.
        sigmas = 0.8f * sigmas + 0.6f * scatter (random);
        contour[band] += sigmas * (lane.p75_db[band] - lane.p25_db[band]) / WseStats::sigmasPerIqr;
    }

    return contour;
}

// With 8 songs and 3 artists, songs 0, 1, 2, 4, 5 and 6 go to artists 0, 1, 2, 0, 1 and 2, while
// songs 3 and 7 get none.
std::vector<HitStrands::Song> makeSongs (int numSongs, int numArtists, juce::Random& random)
{
    const auto all = LaneSet::loadShipLanes().lanes.at (0);
    std::vector<HitStrands::Song> songs;
    auto numWithArtist = 0;

    for (int i = 0; i < numSongs; ++i)
    {
        auto& song = songs.emplace_back();
        song.bands = contourAround (all, random);
        song.year = 1990 + random.nextInt (36);
        song.vocalRegister = (VocalRegister) random.nextInt (4);
        song.peak = i % 6 == 0 ? 1 : 2 + random.nextInt (19);

        if (i % 4 != 3 && numArtists > 0)
            song.artist = numWithArtist++ % numArtists;

        // Must agree with the genre that makeArtist() derives from the index, so that an artist
        // and its songs share one. Songs without an artist take turns by their own number.
        song.genre = (song.artist >= 0 ? song.artist : i) % numGenres;
    }

    return songs;
}

HitStrands::Artist makeArtist (int index, const std::vector<HitStrands::Song>& songs)
{
    std::vector<bands::Curve> contours;

    for (const auto& song : songs)
        if (song.artist == index)
            contours.push_back (song.bands);

    const auto count = (int) contours.size();
    const auto* genre = songFile::genreNames[(std::size_t) (index % numGenres)];
    return { ToneCorridor::of (contours), "Artist " + juce::String (index + 1), genre, count, count, {} };
}

void giveMetrics (HitStrands::Artist& artist, const WseReference& reference, juce::Random& random)
{
    for (const auto* key : metricKeys::ofArtists)
    {
        const auto& stats = reference.stats (key, laneKeys::all);
        // Medians stray by 0.7 of the reference's standard deviation, and the range around each
        // spans 0.4 of it either way.
        const auto median = stats.median + 0.7f * stats.std * scatter (random);
        artist.metrics[key] = { artist.songs, median, median - 0.4f * stats.std, median + 0.4f * stats.std };
    }
}
} // namespace

HitStrands generatedDatabase (int numSongs, int numArtists)
{
    juce::Random random (1);
    const auto songs = makeSongs (numSongs, numArtists, random);

    std::vector<HitStrands::Artist> artists;

    for (int index = 0; index < numArtists; ++index)
        artists.push_back (makeArtist (index, songs));

    HitStrands database ({ songFile::genreNames.begin(), songFile::genreNames.end() }, artists, songs);
    const auto reference = loadWseReference();

    // Works on the database's own artists, not on the local vector that was passed to its
    // constructor.
    for (auto& artist : database.artists)
        giveMetrics (artist, reference, random);

    giveMetrics (database.numberOnes, reference, random);
    return database;
}
} // namespace test
