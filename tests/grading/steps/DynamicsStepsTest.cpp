/*
 * Checks the crest, compression, level and masking results of a verdict against signals whose
 * answer can be worked out by hand. The tests feed a Judge runs of identical frames, 0.1 s apiece,
 * and compare its verdict with arithmetic on the frame levels. A Judge keeps its audio between
 * verdicts, so frames added later extend the earlier run.
 */
#include "grading/Judge.h"

using test::Judge;
using test::steadyFrame;

namespace
{
/** The peaks of a steady frame lie in the middle of the bin that starts 12 dB over its level. */
constexpr float steadyCrestDb = 12.05f + 4.016f;

// The beat's 0.01 is -20 dB. Each vocal band is the beat's 0.001 times 10^(dB/10), so by default
// the two are equal, and { 10 } lifts the first band alone tenfold.
FrameStats overBeat (float vocalDb, const std::array<float, 8>& bandsOverBeatDb = {})
{
    auto frame = steadyFrame (vocalDb);
    frame.beatKPower = 0.01f;
    frame.bandsValid = true;
    frame.bandBeatPower.fill (0.001f);
    std::ranges::transform (bandsOverBeatDb, frame.bandVocalPower.begin(),
                            [] (float db) { return 0.001f * std::pow (10.0f, db / 10.0f); });
    return frame;
}
} // namespace

TEST (CrestStep, OneSampleInAThousandMayPeakUnnoticed)
{
    // Four strays a frame stay within the allowance, so the high level remains -20 + 12.05 = -7.95
    // dB. A fifth exceeds it, and the last bin, read as 0 dB, takes over.
    for (const auto& [straySamples, highLevelDb] : { std::pair { 4, -7.95f }, { 5, 0.0f } })
    {
        auto frame = steadyFrame();
        frame.levelHistogram.back() = (std::uint16_t) straySamples;

        const auto verdict = Judge().add (frame, 40).add (steadyFrame (-51.0f), 40).verdict();
        EXPECT_NEAR (verdict.crestDb, highLevelDb + 20.0f + 4.016f, 0.001f);
        EXPECT_FLOAT_EQ (verdict.activeSeconds, 4.0f);
    }
}

TEST (CrestStep, TheRecentCrestForgetsWhatIsOlderThanThirtySeconds)
{
    const auto verdict = Judge().add (steadyFrame (-14.0f), 10).add (steadyFrame(), 300).verdict();
    EXPECT_NEAR (verdict.recentCrestDb, steadyCrestDb, 0.001f);
    // The second at -14 dB lifts the peaks by 6 dB but the mean of all 31 seconds by only about
    // 0.4.
    EXPECT_GT (verdict.crestDb, steadyCrestDb + 5.0f);

    EXPECT_FALSE (Judge().add (steadyFrame(), 99).verdict().recentCrestValid);
    EXPECT_FALSE (Judge().add (steadyFrame(), 19).verdict().crestValid);
}

TEST (CrestStep, ARawTakeMayBeMoreDynamicButNotMoreSquashed)
{
    const struct
    {
        float deviationDb;
        bool raw;
        float score;
        int severity;
        const char* words;
    } cases[] {
        { -1.9f, false, 90, 0, "" },
        { -2.1f, true, 88, 31,
          "16.1 dB - pop hit vocals sit at 18.2 (15.0-17.0 dB). This is about 2.1 dB more squashed" },
        { 4.0f, false, 64, 53, "16.1 dB vs 12.1 for pop hit vocals (15.0-17.0 dB). About 4.0 dB more dynamic" },
        { 4.0f, true, 97, 0, "" },
        { 15.0f, true, 20, 100, "aim for about 1.1 dB like pop hit vocals (15.0-17.0 dB). That is roughly 15.0 dB" },
    };

    for (const auto& c : cases)
    {
        Judge judge;
        judge.laneKey = "genre:pop";
        // The reference moves, not the signal: a crest of 16.07 dB deviates by 4.0 from a median
        // of 12.07, which the message rounds to 12.1.
        judge.crest.median = steadyCrestDb - c.deviationDb;
        judge.rolling.rawMode = c.raw;

        const auto verdict = judge.add (steadyFrame(), 30).verdict();
        EXPECT_EQ (verdict.dynamicsScore, c.score) << c.deviationDb;
        ASSERT_EQ (verdict.dynamicsFindings.size(), c.severity > 0 ? 1u : 0u);

        for (const auto& found : verdict.dynamicsFindings)
        {
            EXPECT_EQ (found.severity, c.severity);
            EXPECT_THAT (found.message.toStdString(), testing::HasSubstr (c.words));
        }
    }
}

TEST (CompressionStep, TwoLevelsTenApartGiveThatLoudnessRange)
{
    // The first case of EBU Tech 3342, followed by a pause that the gates must leave out.
    const auto verdict = Judge()
                             .add (steadyFrame (-20.0f), 200)
                             .add (steadyFrame (-30.0f), 200)
                             .add (steadyFrame (-80.0f), 40)
                             .verdict();
    EXPECT_NEAR (verdict.lraDb, 10.0f, 0.1f);
    EXPECT_NEAR (verdict.levelSpreadDb, 5.0f, 0.001f);
    // Equal times at powers 0.01 and 0.001 average 0.0055. Counting the pause would lower that
    // mean.
    EXPECT_NEAR (verdict.plrDb, -8.0f - (10.0f * std::log10 (0.0055f) - 0.691f), 0.001f);
    EXPECT_NEAR (verdict.movementDb, 10.0f, 0.001f);

    EXPECT_EQ (Judge().add (steadyFrame(), 30).verdict().compressionStyle, "parallel");
    EXPECT_EQ (Judge().add (steadyFrame(), 29).verdict().compressionStyle, "none");
}

TEST (LevelStep, TheBeatCountsOnlyWhileTheVocalSings)
{
    auto instrumental = overBeat (-80.0f);
    instrumental.beatKPower = 1.0f;

    Judge judge;
    judge.setMetric ("level.vs_beat_db", -2.0f, 1.5f);
    // Only the 29 frames that hold both vocal and beat count, one short of the 30 needed. The
    // others would shift the balance away from -23 - (-20) = -3 dB.
    judge.add (instrumental, 50).add (steadyFrame (-10.0f), 10).add (overBeat (-23.0f), 29);
    EXPECT_TRUE (judge.verdict().beatPresent);
    EXPECT_FALSE (judge.verdict().vsBeatValid);

    const auto verdict = judge.add (overBeat (-23.0f)).verdict();
    EXPECT_NEAR (verdict.vocalVsBeatDb, -3.0f, 0.001f);
    EXPECT_TRUE (verdict.vsBeatInWindow);

    EXPECT_FALSE (judge.add (instrumental, 200).verdict().levelValid);
}

// The worst band is not simply the deepest: 7 dB under the beat in band 5 outranks 9 dB in band 2.
// Bands 0, 1 and 7 may lie 30 dB under it without being named.
TEST (MaskingStep, BandsAreWeighedByWhatTheyMeanToTheWords)
{
    const struct
    {
        std::array<float, 8> bandsDb;
        int worstBand;
        bool problem, mild;
    } cases[] {
        { { -30, -30, 4, 4, 4, 4, 4, -30 }, -1, false, false }, { { 0, 0, 0, 0, 0, -1.3f, 0, 0 }, -1, false, false },
        { { 0, 0, 0, 0, 0, -2, 0, 0 }, 5, false, true },        { { 0, 0, -9, 0, 0, 0, 0, 0 }, 2, false, true },
        { { 0, 0, -9, 0, 0, -7, 0, 0 }, 5, true, false },
    };

    for (const auto& c : cases)
    {
        Judge judge;

        for (const auto* key : { "masking.rel_b40", "masking.rel_b200", "masking.rel_b1600" })
            judge.setMetric (key, 0.0f, 1.0f);

        const auto verdict = judge.add (overBeat (-20.0f, c.bandsDb), 30).verdict();
        EXPECT_EQ (std::tuple (verdict.worstBand, verdict.maskingProblem, verdict.maskingMild),
                   std::tuple (c.worstBand, c.problem, c.mild));
        EXPECT_EQ (verdict.bandStatus[0], BandStatus::notJudged);
    }
}

TEST (MaskingStep, TheRecentBalanceFollowsTheLastThreeSeconds)
{
    const auto verdict = Judge().add (overBeat (-20.0f), 90).add (overBeat (-20.0f, { 10 }), 30).verdict();
    EXPECT_NEAR (verdict.recentBandRelDb[0], 10.0f, 0.001f);
    // Powers are averaged, not decibels: (90 * 1 + 30 * 10) / 120 = 3.25.
    EXPECT_NEAR (verdict.bandRelDb[0], 10.0f * std::log10 (3.25f), 0.001f);
}
