/*
 * Feeds the classifier pairs of levels with a chosen correlation and checks when it calls the
 * sidechain a beat or a copy of the vocal. Each frame is processed and then finished, and
 * finishing one without a sidechain stands for a disconnected input. The tests bracket the
 * thresholds from both sides, for the first verdict as well as for later changes.
 */
#include "analysis/frames/SidechainClassifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
using enum SidechainState;

/** Runs at 100 Hz, where each sample is a block of its own. */
struct SidechainClassifierTest : testing::Test
{
    SidechainClassifierTest() { classifier.prepare (100.0); }

    /** Two levels that swing once a frame, out of phase by the angle whose cosine is their correlation. */
    SidechainState play (double correlation, int frames, double beatDb = -30.0, double beatSwingDb = 10.0)
    {
        std::array<DoublePair, 10> frame;

        for (std::size_t i = 0; i < frame.size(); ++i)
        {
            // Ten samples span one full cycle, over which two sines shifted by an angle correlate
            // by exactly its cosine. The swing is in decibels, so it is the levels that correlate,
            // not the samples.
            const auto phase = 2.0 * std::numbers::pi * static_cast<double> (i) / frame.size();
            frame[i] = { std::pow (10.0, (-30.0 + 10.0 * std::sin (phase)) / 20.0),
                         std::pow (10.0, (beatDb + beatSwingDb * std::sin (phase + std::acos (correlation))) / 20.0) };
        }

        for (int i = 0; i < frames; ++i)
        {
            classifier.process (frame);
            classifier.finishFrame (true);
        }

        return classifier.getState();
    }

    SidechainState disconnect (int frames)
    {
        for (int i = 0; i < frames; ++i)
            classifier.finishFrame (false);

        return classifier.getState();
    }

    SidechainClassifier classifier;
};
} // namespace

TEST_F (SidechainClassifierTest, DecidesAfterThreeSecondsUnlessTheCorrelationIsUnclear)
{
    // The first verdict is a beat up to about 0.6 and a copy from about 0.75. Anything between
    // stays open.
    for (const auto& [correlation, expected] :
         { std::pair (-0.3, beat), { 0.59, beat }, { 0.61, deciding }, { 0.74, deciding }, { 0.76, vocalCopy } })
    {
        // Starts afresh, so that no verdict carries over to the next row.
        classifier.prepare (100.0);
        EXPECT_EQ (play (correlation, 29), deciding);
        EXPECT_EQ (play (correlation, 1), expected) << correlation;
        EXPECT_NEAR (classifier.getCorrelation(), correlation, 1.0e-4);
    }
}

TEST_F (SidechainClassifierTest, ChangesItsMindOnlyOnStrongEvidence)
{
    EXPECT_EQ (play (0.0, 60), beat);
    // 0.84 would have made a copy at the first decision, but a standing verdict needs more: about
    // 0.85 to leave the beat and below 0.5 to return to it.
    EXPECT_EQ (play (0.84, 60), beat);
    EXPECT_EQ (play (0.86, 60), vocalCopy);
    EXPECT_EQ (play (0.51, 60), vocalCopy);
    EXPECT_EQ (play (0.49, 60), beat);
}

TEST_F (SidechainClassifierTest, ForgetsASidechainThatIsGoneForASecond)
{
    ASSERT_EQ (play (0.0, 30), beat);
    EXPECT_EQ (disconnect (9), beat);
    EXPECT_EQ (play (0.0, 1), beat);
    EXPECT_EQ (disconnect (10), none);
    // The old evidence is gone too, so 29 new frames are not enough.
    EXPECT_EQ (play (0.0, 29), deciding);
}

TEST_F (SidechainClassifierTest, ASilentSidechainStaysUndecidedAndASteadyOneIsNoBeat)
{
    EXPECT_EQ (play (0.0, 100, -90.0), deciding);
    // A level that never moves has no defined correlation. It must not end up as a beat.
    EXPECT_EQ (play (0.0, 30, -20.0, 0.0), vocalCopy);
}
