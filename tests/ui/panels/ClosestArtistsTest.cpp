/*
 * Checks how artists are ranked by closeness to a measured vocal. A test fills in the verdict, the
 * tone and a database, calls rank(), and reads the best matches with the tabs each is close on.
 * The ranking object remembers its leader from one call to the next, so the order of calls within
 * a test matters. Scores are distances: lower is better.
 */
#include "ui/panels/picker/ClosestArtists.h"
#include "reference/MetricKeys.h"
#include "support/SongDatabase.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using Artist = HitStrands::Artist;

struct Ranking : testing::Test
{
    Ranking()
    {
        // Five seconds is just enough for a ranking; the leader test shows that 4.9 gives none.
        verdict.seconds = 5.0f;
        tone.valid = true;
    }

    /** The artist's curve at another level, and whichever figures the artist has. */
    void singLike (const Artist& artist)
    {
        const auto copy = [&artist] (const char* key, float& value, bool& valid)
        {
            const auto* figures = artist.findMetric (key);
            // A figure the artist lacks is marked invalid, so the value left by the previous
            // artist doesn't count.
            valid = figures != nullptr;
            value = valid ? figures->median : 0.0f;
        };

        copy (metricKeys::crest, verdict.crestDb, verdict.crestValid);
        copy (metricKeys::levelVsBeat, verdict.vocalVsBeatDb, verdict.vsBeatValid);
        copy (metricKeys::sideToMid, verdict.widthBands[WidthBand::broadband].sideToMidDb, verdict.widthValid);
        copy (metricKeys::tail100, verdict.wet100MedianDb, verdict.spaceValid);
        copy (metricKeys::essProminenceP50, verdict.prominenceP50Db, verdict.essesValid);

        // Raising the whole curve by 9 dB must not matter, since the shape is compared and not the
        // level.
        for (std::size_t band = 0; band < artist.median_db.size(); ++band)
            tone.longTermLaneDb[band] = artist.median_db[band] + 9.0f;
    }

    /** Artists "A", "B" and so on, with flat curves and these crest factors. NaN stands for none. */
    void useCrests (std::initializer_list<float> crestsDb)
    {
        // Matches point into this database, so after replacing the artists call rank() before
        // reading matches again.
        database = {};

        for (const auto crestDb : crestsDb)
        {
            auto& artist = database.artists.emplace_back();
            artist.name = juce::String::charToString ((juce::juce_wchar) ('A' + database.artists.size() - 1));

            if (! std::isnan (crestDb))
                artist.metrics[metricKeys::crest].median = crestDb;
        }
    }

    // Returns the names of the matches joined together, best first, so "CAB" means that C leads.
    std::string orderAtCrest (float crestDb)
    {
        verdict.crestValid = true;
        verdict.crestDb = crestDb;
        juce::String names;

        for (const auto& match : rank())
            names += match.artist->name;

        return names.toStdString();
    }

    // The result is the ranking's own list, which the next call updates.
    const std::vector<ArtistMatch>& rank()
    {
        ranking.update (verdict, tone, lanes, metrics, database);
        return ranking.matches();
    }

    LaneSet lanes = LaneSet::loadShipLanes();
    const WseReference metrics = loadWseReference();
    HitStrands database;
    LaneVerdict verdict;
    LTASAnalyzer::Snapshot tone;
    ClosestArtists ranking;
};

TEST_F (Ranking, EachOfTwoHundredArtistsComesFirstOnTheirOwnFigures)
{
    database = test::generatedDatabase (800, 200);

    for (const auto& artist : database.artists)
    {
        // The ranking is not reset between artists, so each one must also displace the leader
        // before it.
        singLike (artist);
        ASSERT_EQ (rank().size(), 3u);
        EXPECT_EQ (ranking.matches()[0].artist, &artist);
        EXPECT_THAT (ranking.matches()[0].closeOn, ElementsAre (TabId::tone, TabId::dynamics, TabId::level,
                                                                TabId::width, TabId::space, TabId::esses));
    }

    // The last artist's figures are still set; a mono vocal just takes width out of the
    // comparison.
    verdict.mono = true;
    EXPECT_THAT (rank()[0].closeOn, testing::Not (testing::Contains (TabId::width)));
}

TEST_F (Ranking, SoDoesEveryEmbeddedArtistWhateverMetricsTheyLack)
{
    database = HitStrands::instance();
    ASSERT_FALSE (database.artists.empty());

    for (const auto& artist : database.artists)
    {
        // Starts without a leader, since a previous artist with similar figures could otherwise
        // hold the first place.
        ranking = {};
        singLike (artist);
        EXPECT_EQ (rank().at (0).artist, &artist) << artist.name;
    }
}

TEST_F (Ranking, AMissingFigureCountsAsALittleWorseThanAverageAndIsNeverClose)
{
    // At a crest of 10, B is 10 away and C is 0 away. With a mean of 5 and a deviation of 5 they
    // standardise to 1 and -1.
    useCrests ({ NAN, 20.0f, 10.0f });
    EXPECT_EQ (orderAtCrest (10.0f), "CAB");

    // Two distances standardise to -1 and 1; the flat curves add nothing, and the crest factor weighs half.
    const auto& matches = ranking.matches();
    EXPECT_NEAR (matches[0].score, -0.5f, 1e-4f);
    // A has no crest factor and counts as 0.5, halved by the weight to 0.25, which places it
    // between C and B.
    EXPECT_NEAR (matches[1].score, 0.25f, 1e-4f);
    EXPECT_NEAR (matches[2].score, 0.5f, 1e-4f);
    EXPECT_THAT (matches[0].closeOn, ElementsAre (TabId::tone, TabId::dynamics));
    EXPECT_THAT (matches[1].closeOn, ElementsAre (TabId::tone));
}

TEST_F (Ranking, OnlyTheShapeFrom150HzTo12kHzCountsAndOnlyTheFirstFiveAreClose)
{
    useCrests ({ 30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 10.0f });
    auto& curve = database.artists[5].median_db;

    // These two bands lie just outside the range, so even 20 dB there must not cost F its first
    // place.
    curve[7] = curve[27] = 20.0f; // 125 Hz and 12.5 kHz
    EXPECT_EQ (orderAtCrest (10.0f), "FAB");
    EXPECT_THAT (ranking.matches()[0].closeOn, ElementsAre (TabId::dynamics)); // sixth among equals on tone

    // Without a crest factor the curves alone decide, and F's curve is made flat again.
    verdict.crestValid = false;
    curve = {};

    // The outermost bands that count, next to the two above. A bump of 3 dB in either must put A
    // behind B, whose curve is flat.
    for (const auto band : { 8u, 26u })
    {
        database.artists[0].median_db = {};
        database.artists[0].median_db[band] = 3.0f;
        EXPECT_EQ (rank()[0].artist->name, "B");
    }
}

TEST_F (Ranking, TheLeaderStaysUntilClearlyBeatenOrTheListEmpties)
{
    useCrests ({ 10.0f, 11.0f, 20.0f, 21.0f });
    EXPECT_EQ (orderAtCrest (10.0f), "ABC");
    EXPECT_EQ (orderAtCrest (10.8f), "ABC"); // B is 0.066 ahead
    // The distances are 0.9, 0.1, 9.1 and 10.1, with a deviation of 4.57. A and B are 0.8 apart,
    // which gives 0.8 / 4.57 * 0.5 = 0.088, enough to change the leader.
    EXPECT_EQ (orderAtCrest (10.9f), "BAC"); // 0.088
    // A is nearer again, but by about 0.02, so B keeps the lead.
    EXPECT_EQ (orderAtCrest (10.4f), "BAC");

    // An emptied list forgets the leader, so the same crest factor gives the plain order
    // afterwards.
    verdict.seconds = 4.9f;
    EXPECT_EQ (orderAtCrest (10.4f), "");

    verdict.seconds = 5.0f;
    EXPECT_EQ (orderAtCrest (10.4f), "ABC");
}

TEST_F (Ranking, NeedsArtistsLanesAndATone)
{
    EXPECT_THAT (rank(), IsEmpty());

    // A single artist has no spread to standardise by and must still be listed.
    useCrests ({ 10.0f });
    EXPECT_EQ (orderAtCrest (12.0f), "A");

    tone.valid = false;
    EXPECT_THAT (rank(), IsEmpty());

    tone.valid = true;
    lanes = {};
    EXPECT_THAT (rank(), IsEmpty());
}
} // namespace
