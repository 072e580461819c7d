/*
 * Pins the reference data built into the program to known counts and figures, so that a
 * regenerated or mixed-up resource is noticed. Each test loads through the same functions as the
 * program, without passing a file, and so reads the embedded copy. The last test also ties two
 * sources together: the song count stated by each lane must equal the number of songs that the
 * database matches to it.
 */
#include "reference/CrestReference.h"
#include "reference/EqReference.h"
#include "reference/HitStrands.h"
#include "reference/LaneSet.h"
#include "reference/MetricKeys.h"
#include "reference/VocalLevelReference.h"
#include "reference/WseReference.h"

#include <gmock/gmock.h>

#include <future>

using testing::ElementsAre;

TEST (EmbeddedData, HoldsTheSixteenLanesInOrder)
{
    const auto set = LaneSet::loadShipLanes();
    juce::StringArray lanes;

    for (const auto& lane : set.lanes)
    {
        lanes.add (lane.display + " " + juce::String (lane.n));
        EXPECT_EQ (lane.freqs_hz, bands::centresHz);
        // A lane with fewer than 8 songs must share the curve of All Hits, and a larger one must
        // have its own. Country, with 1 song, shares it; Alternative, with 9, does not.
        EXPECT_EQ (lane.median_db == set.lanes[0].median_db, lane.n < 8 || lane.key == "ALL") << lane.key;
    }

    EXPECT_EQ (lanes.joinIntoString (", "),
               "All Hits 63, Pop 29, Hip-Hop 0, R&B 0, Country 1, Latin 0, Rock 16, Electronic 1, Low 19, Mid 30, "
               "High 11, Alternative 9, Christian/Gospel 1, 1990-2004 0, 2005-2014 0, 2015-2025 0");
}

TEST (EmbeddedData, HoldsEveryMetricWithItsKind)
{
    const auto reference = loadWseReference();
    std::map<juce::String, std::vector<juce::String>> keysByKind;

    for (const auto& [key, metric] : reference.metrics)
    {
        // Keys are collected in the order of the metrics, and the ElementsAre checks below depend
        // on that order.
        keysByKind[metric.ship].push_back (key);

        const auto& s = metric.overall;
        const std::array ranks { s.p0_5, s.p2_5, s.p5,  s.p10, s.p16,   s.p25,  s.median,
                                 s.p75,  s.p84,  s.p90, s.p95, s.p97_5, s.p99_5 };
        // The percentiles are listed from lowest to highest, so their values may repeat but never
        // fall.
        EXPECT_TRUE (s.valid && s.hasTails && std::is_sorted (ranks.begin(), ranks.end())) << key;
    }

    // The kinds checked below add up to this total, 22 + 12 + 3 + 2 + 1 + 6 = 46, so a metric of
    // any other kind would not fit.
    EXPECT_EQ (reference.metrics.size(), 46u);
    EXPECT_EQ (keysByKind["window"].size(), 22u);
    EXPECT_EQ (keysByKind["measure_only"].size(), 12u);
    EXPECT_THAT (keysByKind["window_wide"],
                 ElementsAre ("dynamics.movement_1s_db", "masking.rel_b1600", "masking.rel_b3200"));
    EXPECT_THAT (keysByKind["lower_bound"], ElementsAre ("space.decay_median_ms", "space.decay_p25_ms"));
    EXPECT_THAT (keysByKind["existing"], ElementsAre ("dynamics.lufs_while_singing"));
    EXPECT_THAT (keysByKind["display"], ElementsAre ("dynamics.st_crest_p50", "esses.control_db", "esses.rate_per_s",
                                                     "masking.rel_b100", "masking.rel_b40", "masking.rel_b6400"));

    using namespace metricKeys;

    for (const auto* key : { sideToMid, sideToMidLow, sideToMidMid, sideToMidHigh, tail100, essProminenceP50,
                             essProminenceP90, crest, levelVsBeat })
        EXPECT_TRUE (reference.isJudged (key, "ALL")) << key;

    // The tolerance of 0.06 accepts what rounds to the one decimal given here.
    EXPECT_NEAR (reference.stats (tail100, "ALL").median, -15.1f, 0.06f);
    EXPECT_NEAR (reference.stats (tail200, "ALL").median, -16.0f, 0.06f);
}

TEST (EmbeddedData, HoldsTheCrestLevelAndEqFigures)
{
    const auto crest = loadCrestReference();
    EXPECT_EQ (crest.overall.n, 63);
    EXPECT_NEAR (crest.overall.median, 15.8f, 0.05f);
    EXPECT_EQ (crestStatsFor (crest, "genre:rock").n, 16);

    const auto level = loadVocalLevelReference();
    EXPECT_EQ (vocalLevelFor (level, "genre:pop").n, 18);
    // The level data has its own song counts: 25 for rock, against 16 in the crest data above.
    EXPECT_EQ (vocalLevelFor (level, "genre:rock").n, 25);

    const auto eq = loadEqReference();
    EXPECT_THAT (eq.core_bands, ElementsAre (1, 2, 3, 4, 5, 6));
    EXPECT_THAT (eq.third_ref, ElementsAre (13, 14, 15, 16));
    EXPECT_THAT (eq.third_core, testing::AllOf (testing::SizeIs (19), testing::Contains (7), testing::Contains (25)));
    EXPECT_EQ (eq.forLane ("genre:pop").bands.n, 29);
    // The deviations cover 8 bands and 30 thirds, so these two sizes must differ.
    EXPECT_EQ (eq.overall.bands.dev_std.size(), 8u);
    EXPECT_EQ (eq.overall.thirds.dev_p90.size(), 30u);
}

TEST (EmbeddedData, HoldsOneSongDatabaseForAllThreads)
{
    // The async policy forces a second thread, where the default could run the call on this one.
    // Both threads may ask for the database first, and both must get the same object.
    auto fromWorker = std::async (std::launch::async, [] { return &HitStrands::instance(); });
    const auto& database = HitStrands::instance();
    EXPECT_EQ (fromWorker.get(), &database);

    EXPECT_EQ (database.genres.size(), 11u);
    EXPECT_EQ (database.songs.size(), 63u);
    EXPECT_EQ (database.artists.size(), 53u);
    // This overlay has no entry of its own among those searched, so the lookup gives null.
    EXPECT_EQ (database.findOverlay (overlayKeys::numberOnes), nullptr);

    for (const auto& artist : database.artists)
        EXPECT_NE (artist.findMetric (metricKeys::crest), nullptr) << artist.name;

    // Binding the loop to a member of the temporary LaneSet keeps the whole set alive until the
    // loop ends.
    for (const auto& lane : LaneSet::loadShipLanes().lanes)
    {
        const auto isInLane = [&] (const auto& song) { return database.matchesLane (song, lane.key); };
        // All Hits must match all 63 songs and Pop 29, while a lane such as Latin must match none.
        EXPECT_EQ (std::count_if (database.songs.begin(), database.songs.end(), isInLane), lane.n) << lane.key;
    }
}
