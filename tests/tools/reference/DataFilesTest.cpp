/*
 * Builds small song tables in memory, compiles them and reads the result back through the loaders
 * of the reference classes, so that writer and reader are tested against each other. The songs
 * carry evenly rising values, which lets each expected percentile be worked out by hand. Between
 * them the tests cover widened tails, the fallback of small groups to all songs, deviations from a
 * typical tone, and the links between songs and artists.
 */
#include "compile/DataFiles.h"

#include "reference/CrestReference.h"
#include "reference/EqReference.h"
#include "reference/HitStrands.h"
#include "reference/LaneSet.h"
#include "reference/MetricKeys.h"
#include "reference/WseReference.h"
#include "Tables.h"

#include <gmock/gmock.h>

namespace
{
using Songs = std::vector<SongRow>;

/** Song i has i for its contour and its crest factor. */
Songs ramp (int count, const char* genre = "pop")
{
    Songs songs;

    for (int i = 0; i < count; ++i)
    {
        auto& song = songs.emplace_back (test::flatSong ((float) i));
        song.genre = genre;
        song.figures[metricKeys::crest] = (float) i;
    }

    return songs;
}

// Goes through the JSON text and back, so a figure that is lost or renamed on the way shows up
// here as well.
WseStats crestMetricOf (const Songs& songs)
{
    return loadWseReference (dataFiles::compile (songs).at ("wse_reference.json")).stats (metricKeys::crest, "ALL");
}
} // namespace

TEST (DataFiles, WidenTheTailsOfSmallSamplesOnly)
{
    // Percentiles interpolate between ranks: 200 songs hold 0 to 199, so the 0.5th lies at 0.005 *
    // 199 = 0.995 and the 97.5th at 0.975 * 199 = 194.025. With 200 songs these are kept as they
    // are.
    const auto large = crestMetricOf (ramp (200));
    EXPECT_NEAR (large.p0_5, 0.995f, 0.001f);
    EXPECT_NEAR (large.p97_5, 194.025f, 0.001f);
    EXPECT_NEAR (large.std, std::sqrt ((200.0f * 200.0f - 1.0f) / 12.0f), 0.001f);

    // An even spread has a wider middle than its standard deviation suggests.
    const auto small = crestMetricOf (ramp (199));
    // One song fewer and the tails come from a normal curve around the median. The quartiles of 0
    // to 198 are 99 apart, and 99 / 1.349 = 73.4 beats the standard deviation of 57.4, so the
    // larger spread is used. The 5th percentile is not widened: 0.05 * 198 = 9.9.
    EXPECT_NEAR (small.p2_5, 99.0f - 1.96f * 99.0f / 1.349f, 0.01f);
    EXPECT_NEAR (small.p99_5, 99.0f + 2.5758f * 99.0f / 1.349f, 0.01f);
    EXPECT_NEAR (small.p5, 9.9f, 0.001f);

    // 0, 1, 2, 3, 100: the outlier is farther out than the normal curve, and raises the standard deviation to 39.41.
    auto songs = ramp (5);
    songs[4].figures[metricKeys::crest] = 100.0f;
    const auto skewed = crestMetricOf (songs);
    // Rank 0.975 * 4 = 3.9 gives 3 + 0.9 * 97 = 90.3, which is beyond the curve's 2 + 1.96 * 39.41
    // = 79.2, so the measured value stays. On the low side the curve reaches farther than the data
    // and wins.
    EXPECT_NEAR (skewed.p97_5, 90.3f, 0.001f);
    EXPECT_NEAR (skewed.p2_5, 2.0f - 1.96f * 39.413f, 0.01f);
}

TEST (DataFiles, GiveAGenreItsOwnFiguresFromFifteenSongsThatHaveThem)
{
    auto songs = ramp (15);
    const auto rock = ramp (15, "rock");
    songs.insert (songs.end(), rock.begin(), rock.end());

    for (auto& song : songs)
        song.figures["region.80"] = 1.0f;

    // The last rock song loses its crest factor and its region, which leaves rock with 14 songs
    // that have them. That is one too few, so rock gets the figures of all 29 such songs, while
    // pop keeps its own 15.
    songs.back() = test::flatSong();
    songs.back().genre = "rock";

    const auto files = dataFiles::compile (songs);
    const auto crest = loadCrestReference (files.at ("crest_reference.json"));
    const auto metrics = loadWseReference (files.at ("wse_reference.json"));
    const auto eq = loadEqReference (files.at ("eq_reference.json"));

    for (const auto& [lane, n] : { std::pair ("genre:pop", 15), std::pair ("genre:rock", 29) })
    {
        EXPECT_EQ (crestStatsFor (crest, lane).n, n);
        EXPECT_EQ (metrics.stats (metricKeys::crest, lane).n, n);
        EXPECT_EQ (eq.forLane (lane).bands.n, n);
    }

    EXPECT_FALSE (metrics.isJudged (metricKeys::levelVsBeat, "ALL"));
}

TEST (DataFiles, GiveALaneItsOwnCurvesFromEightSongs)
{
    auto songs = ramp (17);

    // Songs 0 to 7 fall into the first era and 8 to 14 into the second; the last two keep their
    // default year.
    for (std::size_t i = 0; i < 15; ++i)
        songs[i].year = i < 8 ? 2004 : 2005;

    const auto set = LaneSet::loadShipLanes (dataFiles::compile (songs).at ("lanes_corrected.json"), {});
    ASSERT_EQ (set.lanes.size(), 13u);

    const auto summaryOf = [] (const Lane& lane)
    { return std::tuple (lane.key, lane.n, lane.p25_db[0], lane.median_db[15], lane.p75_db[29]); };
    EXPECT_THAT (summaryOf (set.lanes[10]), testing::FieldsAre ("era:1990-2004", 8, 1.75f, 3.5f, 5.25f));
    // Seven songs are too few, so the curves are those of all 17 songs: the quartiles of 0 to 16
    // are 4, 8 and 12. The count still tells how many songs the era itself has.
    EXPECT_THAT (summaryOf (set.lanes[11]), testing::FieldsAre ("era:2005-2014", 7, 4.0f, 8.0f, 12.0f));
}

TEST (DataFiles, MeasureEqDeviationsAsATakeIsGraded)
{
    // Each song is 3 dB louder throughout, which is no deviation. Only the 8 kHz and 20 Hz regions really differ.
    auto songs = ramp (3);

    for (std::size_t i = 0; i < songs.size(); ++i)
    {
        for (const auto& column : columns::regions())
            songs[i].figures[column] = 3.0f * (float) i;

        songs[i].figures["region.8000"] += 10.0f * (float) i;
        songs[i].figures["region.20"] += 90.0f * (float) i;
    }

    const auto eq = loadEqReference (dataFiles::compile (songs).at ("eq_reference.json")).overall;

    // The typical curve is that of the middle song. Against it, and with the common 3 dB taken
    // off, the songs deviate by -10, 0 and 10 dB at 8 kHz, so the 10th percentile is -8 and the
    // 95th is 9. At 20 Hz, -32 and 36 follow from deviations held to 40 dB either way instead of
    // the full 90. The zeros show that two outlying regions do not shift the level of the other
    // six, as a plain mean would let them.
    EXPECT_THAT (eq.bands.curve_db, testing::ElementsAre (93, 3, 3, 3, 3, 3, 3, 13));
    EXPECT_THAT (eq.bands.dev_p10, testing::ElementsAre (-32, 0, 0, 0, 0, 0, 0, -8));
    EXPECT_THAT (eq.bands.dev_p95, testing::ElementsAre (36, 0, 0, 0, 0, 0, 0, 9));
    EXPECT_NEAR (eq.bands.dev_std.at (7), 8.165f, 0.001f);

    EXPECT_EQ (eq.thirds.n, 0);
    EXPECT_THAT (eq.thirds.curve_db, testing::AllOf (testing::SizeIs (30), testing::Each (testing::IsNan())));
}

TEST (DataFiles, LinkSongsToTheirArtistsAndGatherTheNumberOnes)
{
    // The name holds a non-ASCII letter, a colon and quotes, which have to survive both files and
    // still give the same overlay key.
    const auto name = juce::String::fromUTF8 ("Zo\xc3\xab: \"Z\"");

    auto songs = ramp (5, "rock");
    songs[0].artist = songs[1].artist = songs[4].artist = name;
    songs[0].genre = "pop";
    songs[2].artist = "Bo";
    songs[2].peak = songs[3].peak = 1;
    songs[4].peak = 200;
    songs[4].year = 2020;
    songs[4].vocalRegister = VocalRegister::low;
    songs[4].figures["contour.25"] = -327.67f;

    const auto files = dataFiles::compile (songs);
    const HitStrands database (files.at ("hit_strands.bin"), files.at ("artist_reference.json"));

    const auto* artist = database.findOverlay (overlayKeys::forArtist (name));
    ASSERT_NE (artist, nullptr);
    EXPECT_EQ (artist->genre, "rock");
    // Songs 0, 1 and 4 are linked. Two of the three are rock, which decides the genre, and their
    // values 0, 1 and 4 have the quartiles 0.5, 1 and 2.5.
    EXPECT_EQ (artist->linkedSongs, 3);
    EXPECT_FLOAT_EQ (artist->p75_db[29], 2.5f);
    EXPECT_THAT (artist->metrics,
                 testing::ElementsAre (testing::Pair (metricKeys::crest, testing::FieldsAre (3, 1.0f, 0.5f, 2.5f))));

    EXPECT_EQ (database.songs.at (3).artist, HitStrands::Song::noArtist);
    EXPECT_THAT (database.songs.at (4), testing::FieldsAre (testing::_, 2020, 5, VocalRegister::low, 1, 200));
    EXPECT_FLOAT_EQ (database.songs.at (4).bands[0], -327.67f);

    // Songs 2 and 3 peaked at 1, so the median of their crest factors is 2.5. A peak of 200 does
    // not count.
    EXPECT_EQ (database.numberOnes.songs, 2);
    EXPECT_EQ (database.numberOnes.metrics.at (metricKeys::crest).median, 2.5f);
}
