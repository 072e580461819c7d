/*
 * Loads metrics from short JSON texts and checks how missing percentiles are filled, how wide the
 * accepted window is, and which metrics are judged at all. The first two tests go through statsOf,
 * which wraps the given members into a file with one metric.
 */
#include "reference/WseReference.h"

#include <gmock/gmock.h>

namespace
{
WseStats statsOf (const std::string& members)
{
    // The members follow a comma, so they must not be empty.
    return loadWseReference (R"({"metrics": {"m": {"overall": {"n": 9, )" + members + "}}}}").stats ("m", "ALL");
}

std::vector<float> percentilesOf (const WseStats& s)
{
    return { s.p0_5, s.p2_5, s.p5, s.p10, s.p16, s.p25, s.median, s.p75, s.p84, s.p90, s.p95, s.p97_5, s.p99_5 };
}

constexpr auto complete = R"("p0_5": 1, "p2_5": 2, "p5": 3, "p10": 4, "p16": 5, "p25": 6, "median": 7,
                             "p75": 8, "p84": 9, "p90": 10, "p95": 11, "p97_5": 12, "p99_5": 13)";
} // namespace

TEST (WseStats, FillsMissingPercentilesFromNearerTheMedian)
{
    using testing::ElementsAre;

    EXPECT_THAT (percentilesOf (statsOf (complete)), ElementsAre (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    // The quoted p5 counts as missing. A missing p16 takes p25, but p10 goes straight to the
    // median, and p5 and beyond take their neighbour on the inner side.
    EXPECT_THAT (percentilesOf (statsOf (R"("median": 7, "p25": 6, "p90": 10, "p5": "3")")),
                 ElementsAre (7, 7, 7, 7, 6, 6, 7, 7, 7, 10, 10, 10, 10));
    EXPECT_THAT (percentilesOf (statsOf (R"("median": 7, "p10": 4, "p75": 8)")),
                 ElementsAre (4, 4, 4, 4, 7, 7, 7, 8, 8, 7, 7, 7, 7));

    EXPECT_FALSE (statsOf (R"("p2_5": 1)").hasTails);
    // Both keys have to be present, whatever they hold.
    EXPECT_TRUE (statsOf (R"("p2_5": null, "p97_5": "x")").hasTails);
}

TEST (WseStats, GivesTheWindowForEachRange)
{
    struct Case
    {
        const char* members;
        float sigmas, low, high;
    };

    // With tails, 1.5 sigmas already use p2_5 and p97_5. Without them, one sigma is (p75 - p25) /
    // 1.349, so quartiles of -1 and 1 give 2 * 1.4826 = 2.965. A sigma is at least the 0.5 passed
    // to window, hence 1.5 at three sigmas. 1e99 is too large for a float and ends at that floor
    // too.
    const Case cases[] = {
        { complete, 1.0f, 5.0f, 9.0f },
        { complete, 1.5f, 2.0f, 12.0f },
        { complete, 2.0f, 2.0f, 12.0f },
        { complete, 3.0f, 1.0f, 13.0f },
        { R"("median": 4.1, "p16": 4, "p84": 4.2, "p2_5": 3, "p97_5": 5)", 1.0f, 3.6f, 4.6f },
        { R"("median": 0, "p25": -1, "p75": 1)", 2.0f, -2.965f, 2.965f },
        { R"("median": 0)", 3.0f, -1.5f, 1.5f },
        { R"("median": 0, "p25": 1e99, "p75": 1e99)", 3.0f, -1.5f, 1.5f },
    };

    for (const auto& expected : cases)
    {
        SCOPED_TRACE (testing::Message() << expected.members << " at " << expected.sigmas);
        const auto stats = statsOf (expected.members);
        const auto window = stats.window (expected.sigmas, 0.5f);
        const auto holds = [&] (float value) { return stats.inWindow (value, expected.sigmas, 0.5f); };

        EXPECT_NEAR (window.low, expected.low, 0.001f);
        EXPECT_NEAR (window.high, expected.high, 0.001f);
        // Both ends belong to the window, and NaN lies outside it.
        EXPECT_TRUE (holds (window.low) && holds (window.high));
        EXPECT_FALSE (holds (window.low - 0.01f) || holds (window.high + 0.01f) || holds (std::nanf ("")));
    }
}

TEST (WseReference, JudgesOnlyWindowsThatHaveSongsBehindThem)
{
    const auto reference = loadWseReference (R"({"metrics": {
        "both":   {"ship": "window", "overall": {"n": 9}, "genres": {"pop": {"n": 4}, "rock": {"n": 0}}},
        "pop":    {"ship": "window_wide", "genres": {"pop": {"n": 4}}},
        "shown":  {"ship": "display", "overall": {"n": 9}},
        "broken": [1]}})");

    // A genre with an n of 0, or without an entry, falls back to the overall figures, which is
    // also why rock is judged below.
    EXPECT_EQ (reference.stats ("both", "genre:pop").n, 4);
    EXPECT_EQ (reference.stats ("both", "genre:rock").n, 9);
    EXPECT_EQ (reference.stats ("both", "genre:latin").n, 9);
    EXPECT_EQ (reference.find ("broken"), nullptr);
    EXPECT_FALSE (reference.stats ("absent", "ALL").valid);

    EXPECT_TRUE (reference.isJudged ("both", "genre:rock"));
    EXPECT_TRUE (reference.isJudged ("pop", "genre:pop"));

    // What these lack is, in turn, overall songs, a ship value that asks for a window, and an
    // entry.
    for (const auto* key : { "pop", "shown", "absent" })
        EXPECT_FALSE (reference.isJudged (key, "ALL")) << key;
}
