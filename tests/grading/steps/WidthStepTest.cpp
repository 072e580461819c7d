/*
 * Checks the stereo image worked out from the sums of left and right products, and the series
 * drawn from it. The tests alter those sums in a steady frame directly, so no audio is needed to
 * set a given correlation or balance.
 */
#include "grading/Judge.h"

using test::Judge;
using test::steadyFrame;

TEST (WidthStep, ReadsTheImageFromTheChannelProducts)
{
    const struct
    {
        float correlation, sideToMidDb;
        Judgement judgement;
    } cases[] { { 1.0f, -40.0f, Judgement::notJudged },
                { 0.8f, -9.542f, Judgement::inside },
                { 0.0f, 0.0f, Judgement::outside },
                { -1.0f, 10.0f, Judgement::outside } };

    for (const auto& c : cases)
    {
        auto frame = steadyFrame();
        // With equal channels, side to mid is (1 - c) / (1 + c): 0.8 gives 0.2 / 1.8, or -9.54 dB.
        // At 1 and -1 the ratio has no finite level, so the limits -40 and 10 appear.
        frame.sumLR = c.correlation * frame.sumLL;

        Judge judge;
        judge.setMetric ("width.broadband.sm_db_median", -10.0f, 3.0f);
        EXPECT_FALSE (judge.add (frame, 9).verdict().widthValid);

        const auto verdict = judge.add (frame).verdict();
        EXPECT_NEAR (verdict.widthBands[0].sideToMidDb, c.sideToMidDb, 0.001f);
        EXPECT_EQ (verdict.bandInWindow[0], c.judgement);
        EXPECT_EQ (verdict.mono, c.correlation >= 1.0f);
        EXPECT_EQ (verdict.phaseProblem, c.correlation < 0.0f);
    }
}

TEST (WidthStep, ASeriesHasGapsWhereItsBandIsTooQuiet)
{
    auto dull = steadyFrame();
    dull.sumRR *= 2.0f;
    dull.sumLLHigh = dull.sumRRHigh = dull.sumLL * 0.0001f;

    const auto verdict = Judge().add (steadyFrame(), 400).add (dull).add (steadyFrame (-70.0f)).verdict();
    // The series keeps the last 300 of 402 frames, so 298 is the dull frame and 299 the quiet one.
    ASSERT_EQ (verdict.balanceSeries.size(), 300u);
    EXPECT_NEAR (verdict.balanceSeries[298], 3.01f, 0.001f);
    EXPECT_TRUE (std::isnan (verdict.highSideToMidSeries[298]));
    EXPECT_TRUE (std::isnan (verdict.sideToMidSeries[299]));
}
