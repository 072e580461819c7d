/*
 * Feeds hand-made frames of a tenth of a second to the rolling statistics and checks what they
 * keep, drop and count. Frames enter through receive, which looks at generation and sequence, or
 * through a Judge, which also supplies references. The window is limited to 1200 frames while the
 * timeline keeps counting, so durations, series positions and levels are checked against different
 * totals.
 */
#include "grading/Judge.h"

using test::steadyFrame;

namespace
{
FrameStats numbered (int generation, std::uint32_t sequence, float levelDb = -20.0f)
{
    auto frame = steadyFrame (levelDb);
    frame.generation = generation;
    frame.sequence = sequence;
    return frame;
}
} // namespace

TEST (RollingStats, CountsLostFramesAndRefusesThoseFromBeforeAReset)
{
    RollingStats rolling;

    // 9, 10 and 11 are missing between 8 and 12, which makes the 3 lost frames expected below.
    for (const auto sequence : { 7u, 8u, 12u })
        EXPECT_TRUE (rolling.receive (numbered (1, sequence)));

    rolling.accept (steadyFrame());
    EXPECT_EQ (rolling.compute ({}).missedFrames, 3u);

    rolling.reset (2);
    // Sequence 13 would follow on from 12, but the frame still belongs to generation 1, so it must
    // not leak into the new count.
    EXPECT_FALSE (rolling.receive (numbered (1, 13)));
    EXPECT_EQ (rolling.framesReceived(), 0u);
    EXPECT_FALSE (rolling.shortTermLevels().valid);

    const auto verdict = rolling.compute ({});
    EXPECT_EQ (verdict.missedFrames, 0u);
    EXPECT_EQ (verdict.seconds, 0.0f);
}

TEST (RollingStats, ShortTermLevelsLookBackTwoThreeAndFourFrames)
{
    RollingStats rolling;
    std::uint32_t sequence = 0;

    for (const auto levelDb : { 0.0f, -10.0f, -20.0f, -30.0f, -40.0f })
        rolling.receive (numbered (1, sequence++, levelDb));

    const auto levels = rolling.shortTermLevels();
    // A steady frame peaks 12 dB above its level, so the last two frames give -30 + 12 = -18. The
    // RMS averages the powers 0.01, 0.001 and 0.0001 of the last three; the loudness adds 0.1 for
    // a fourth.
    EXPECT_FLOAT_EQ (levels.peakDb, -18.0f);
    EXPECT_NEAR (levels.rmsDb, 10.0 * std::log10 (0.0111 / 3), 0.001);
    EXPECT_NEAR (levels.loudness, 10.0 * std::log10 (0.1111 / 4) - 0.691, 0.001);
}

TEST (RollingStats, TheWindowSlidesWhileTheTimelineRunsOn)
{
    test::Judge judge;
    judge.add (steadyFrame (-6.0f)).add (steadyFrame(), 1198);
    // Leaves a gap of one frame: 1201 frames are received, but the timeline reaches 1202, or 120.2
    // seconds. The window holds the newest 1200, so the loud first frame has dropped out of the
    // peak.
    judge.rolling.advanceTimeline();
    judge.add (steadyFrame(), 2);

    const auto verdict = judge.verdict();
    EXPECT_FLOAT_EQ (verdict.seconds, 120.0f);
    EXPECT_NEAR (verdict.analysedSeconds, 120.2, 1e-9);
    EXPECT_FLOAT_EQ (verdict.peakDb, -8.0f);
    EXPECT_EQ (verdict.spaceSeriesStart, 1201 * 20 - 2400);
    EXPECT_EQ (verdict.essSeriesStart + (double) verdict.essSeries.size(), 1201 * 17);
    EXPECT_NEAR (verdict.spaceTimes.back(), 120.2, 1e-9);
    EXPECT_EQ (verdict.widthFrameIndex.back(), 1201);
}

TEST (RollingStats, HistoryGatesItsPointsByTheWholeWindow)
{
    auto withBeat = steadyFrame (-38.0f);
    withBeat.beatKPower = 0.01f;

    test::Judge judge;
    // These are 403 frames, so the -5 dB one is older than the 360 points but still inside the
    // window that sets the gates.
    judge.add (steadyFrame (-5.0f)).add (steadyFrame (-45.0f), 400).add (withBeat).add (steadyFrame (-30.0f));

    std::vector<FramePoint> points;
    judge.rolling.history (points);
    ASSERT_EQ (points.size(), 360u);

    const auto flags = [] (const FramePoint& p) { return std::array { p.active, p.loud, p.hasBeat }; };
    EXPECT_THAT (flags (points[357]), testing::ElementsAre (false, false, false));
    EXPECT_THAT (flags (points[358]), testing::ElementsAre (false, true, true));
    EXPECT_THAT (flags (points[359]), testing::ElementsAre (true, true, false));
    // 10 log10 (0.01) - 0.691; a point without a beat reads -96 instead.
    EXPECT_NEAR (points[358].beatLoudness, -20.691f, 0.001f);
    EXPECT_EQ (points[359].beatLoudness, -96.0f);
}

TEST (RollingStats, NothingIsJudgedWithoutEveryReference)
{
    test::Judge judge;
    judge.add (steadyFrame(), 50);
    EXPECT_TRUE (judge.verdict().overallValid);

    // The last reference is missing. Even the crest, whose own reference is there, must stay
    // unjudged, while the 50 frames still count as 5 seconds.
    const auto verdict = judge.rolling.compute ({ &judge.crest, &judge.vocalLevel, &judge.metrics, nullptr });
    EXPECT_FALSE (verdict.overallValid || verdict.crestValid);
    EXPECT_FLOAT_EQ (verdict.seconds, 5.0f);
}
