/*
 * Feeds made-up verdicts to the stereo width display and checks the pixels, tips and repainted
 * areas that result. Feeding steadily fills a verdict with constant history and lets the display
 * advance once, while the goniometer is tested through a sample source that takes the place of
 * audio. The last test leaves the display out and reads the cleaned-up history directly.
 */
#include "ui/displays/width/WidthDisplay.h"
#include "ui/displays/DisplayFixture.h"

#include <numeric>

namespace
{
struct WidthDisplayTest : test::DisplayFixture<WidthDisplay>
{
    WidthDisplayTest() { setHits (metricKeys::sideToMid, -20.0f, -10.0f); } // 14 to 43 %

    // Gives a hundred equal frames, so any smoothing over time leaves the values as they are. The
    // expected widths agree with sqrt(2s / (1 + s)), s being the side-to-mid power ratio: -3 dB is
    // s = 0.5, which gives 82 %.
    void feedSteady (float sideToMidDb, float balanceDb)
    {
        verdict.widthValid = true;
        verdict.widthBands[WidthBand::broadband].sideToMidDb = sideToMidDb;
        verdict.sideToMidSeries.assign (100, sideToMidDb);
        verdict.balanceSeries.assign (100, balanceDb);
        verdict.widthFrameIndex.resize (100);
        std::iota (verdict.widthFrameIndex.begin(), verdict.widthFrameIndex.end(), 100);
        feed();
        display.advance (16.0);
    }

    /** The goniometer's dots for a tone with these gains. */
    juce::Rectangle<int> cloudOf (float leftGain, float rightGain)
    {
        // The picture without a source is the baseline, so the differences found below are the
        // dots alone.
        display.sampleSource = nullptr;
        const auto empty = test::render (display);

        // The gains are captured by value because the source stays in the display after this
        // method returns.
        display.sampleSource = [=] (float* left, float* right, int count)
        {
            for (int i = 0; i < count; ++i)
            {
                left[i] = leftGain * std::sin (0.1f * (float) i);
                right[i] = rightGain * std::sin (0.1f * (float) i);
            }

            return count;
        };

        return test::findDifferences (empty, test::render (display)).bounds;
    }

    const WidthScale scale { { 800.0f, 340.0f } };
};

TEST_F (WidthDisplayTest, RibbonIsRedOnlyWhereItIsWiderThanTheHits)
{
    const auto red = overBackground (colour (Role::alert).withAlpha (0.75f));
    // The row ends at the centre line, so the bounds describe the left strip alone: from -0.82,
    // the singer's width, in to -0.43, the widest hit.
    const auto row = scale.chart.toNearestInt().withY (62).withHeight (2).withRight ((int) scale.xOf (0.0f));
    const auto redPixels = [&] { return test::findPixels (test::render (display), row, red, 16); };

    feedSteady (-15.0f, 0.0f);
    EXPECT_EQ (redPixels().count, 0);

    feedSteady (-3.0f, 0.0f); // 82 %
    EXPECT_NEAR (redPixels().bounds.getX(), scale.xOf (-0.82f), 2.5f);
    EXPECT_NEAR (redPixels().bounds.getRight(), scale.xOf (-0.43f), 2.5f);
    EXPECT_EQ (tipAt (scale.xOf (0.1f), scale.yOf (5.02)), "!82% wide, 5.0 s ago | 39 points wider than the hits");
    EXPECT_EQ (tipAt (scale.xOf (0.82f), 200), "!Your width: 82% | Over the song while singing - hits 14% to 43%");
}

TEST_F (WidthDisplayTest, TopLineTellsTheLean)
{
    feedSteady (-15.0f, -3.0f);
    // A balance of -3 dB is a power ratio of 0.5, and (1 - 0.5) / (1 + 0.5) gives the 33 %.
    EXPECT_EQ (tipAt (200, scale.chart.getY()), "Right now: 25% wide | Leans left 33%");
}

TEST_F (WidthDisplayTest, NewDataRepaintsTheHistoryAloneUnlessATipMayLieBeyondIt)
{
    feedSteady (-3.0f, 0.0f);
    // Throws away what the first feed marked, so that the check sees the second feed alone.
    window->takeRepaintedArea();
    feed();
    EXPECT_LT (window->takeRepaintedArea().getRight(), scale.goniometer.getX());

    ASSERT_NE (tipAt (scale.xOf (0.82f), 200), "");
    window->takeRepaintedArea();

    verdict.mono = true; // which takes the tip away
    feed();
    display.advance (32.0);
    EXPECT_EQ (window->takeRepaintedArea(), display.getLocalBounds());
}

TEST_F (WidthDisplayTest, OwnLabelStepsDownFromUnderThePhaseNotice)
{
    verdict.phaseProblem = true;
    feedSteady (0.0f, 0.0f);

    const auto picture = test::render (display, 2.0f);
    test::savePicture (picture, "width-out-of-phase");

    // The picture is drawn at twice the size, so the corner is doubled as well, to 100 by 120
    // pixels. The notice is searched for in the top 40 of those.
    const auto corner = scale.chart.withX (scale.xOf (1.0f) + 4.0f).withSize (50.0f, 60.0f).toNearestInt() * 2;
    const auto notice = test::findPixels (picture, corner.withHeight (40), colour (Role::alert), 24);
    const auto label = test::findPixels (picture, corner, colour (Role::marker), 40);
    // Without a notice its bounds would be empty and the comparison below would prove nothing.
    ASSERT_GT (notice.count, 0);
    EXPECT_GT (label.bounds.getY(), notice.bounds.getBottom());
}

TEST_F (WidthDisplayTest, GoniometerDrawsMonoUprightAndOneSideOnItsDiagonal)
{
    const auto centre = display.getGoniometerBounds().getCentre();

    const auto mono = cloudOf (0.5f, 0.5f);
    EXPECT_LE (mono.getWidth(), 3);
    EXPECT_GT (mono.getHeight(), 100);
    EXPECT_LT (mono.toFloat().getCentre().getDistanceFrom (centre), 2.0f);

    const auto leftOnly = cloudOf (0.5f, 0.0f);
    // A single channel lies on a diagonal, so its cloud is as wide as it is high.
    EXPECT_NEAR (leftOnly.getWidth(), leftOnly.getHeight(), 2);

    EXPECT_TRUE (cloudOf (0.001f, 0.001f).isEmpty());
    EXPECT_TRUE (cloudOf (std::nanf (""), 1.0f).isEmpty());
}

TEST (WidthHistory, DropsQuietFramesAndSpikesAndHighsTooShortToRead)
{
    LaneVerdict verdict;
    verdict.sideToMidSeries.assign (20, -15.0f);
    verdict.sideToMidSeries[5] = 0.0f;
    verdict.widthLevelSeries.assign (20, -20.0f);
    verdict.widthLevelSeries[12] = -33.0f;
    // The quiet frame 12 splits these 16 values into 0 to 11 and 13 to 15. Frame 11 ends a run
    // long enough to read, while frame 14 sits in one of only three.
    verdict.highSideToMidSeries.assign (16, -10.0f);

    const WidthHistory history (verdict);
    EXPECT_NEAR (history[5].width, history[0].width, 1.0e-6f);
    EXPECT_TRUE (std::isnan (history[12].width));
    EXPECT_FALSE (std::isnan (history[11].highsWidth));
    EXPECT_TRUE (std::isnan (history[14].highsWidth));
}
} // namespace
