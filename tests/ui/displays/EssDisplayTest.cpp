/*
 * Tests how single esses are drawn, coloured and described. The 800 steps of 5 ms fill the four
 * seconds that the plot shows, and the three events peak at steps 200, 400 and 600, one second
 * apart. The expected heights follow from a scale of 50 dB that runs from 36 dB under the body to
 * 14 dB over it, mirrored around the centre line.
 */
#include "ui/displays/esses/EssDisplay.h"
#include "ui/displays/DisplayFixture.h"

namespace
{
/** The plot is 742 wide from x 44, and its centre line at y 184 with 136 above it. */
struct EssDisplayTest : test::DisplayFixture<EssDisplay>
{
    EssDisplayTest()
    {
        verdict.essSubBlockSeconds = 0.005;
        verdict.essTimes = stepTimes (800, 0.005);
        verdict.essTotalSeries.assign (800, -10.0f);
        verdict.essEvents = { { 190, 210, 200, -8.0f }, { 390, 410, 400, 4.0f }, { 590, 610, 600, 11.5f } };
    }

    static float xOfSecond (int second) { return 44.0f + 742.0f * (float) second / 4.0f; }
};

TEST_F (EssDisplayTest, EachEssIsJudgedFromAQuietTypicalHitToALoudStrongOne)
{
    setHits (metricKeys::essProminenceP50, -4.5f, 2.0f);
    setHits (metricKeys::essProminenceP90, 0.0f, 6.0f);
    feed();

    // The range runs from the low end of the typical ess, -4.5, to the high end of the strong one,
    // 6. So -8 is 3.5 dB under it and 11.5 is 5.5 dB over it. The height of the pointer does not
    // matter at an ess.
    EXPECT_EQ (tipAt (xOfSecond (1), 35), "!S: -8.0 dB over your body | 3.5 dB under hit esses - de-essed too far?");
    EXPECT_EQ (tipAt (xOfSecond (2), 184), "S: +4.0 dB over your body | Like hit esses (-4.5 to +6 dB)");
    EXPECT_EQ (tipAt (xOfSecond (3), 184), "!S: +11.5 dB over your body | 5.5 dB louder than hit esses");
    EXPECT_EQ (tipAt (xOfSecond (3) + 30.0f, 184), "");
    // The body is 36 of the 50 dB away from the centre line: 136 * 36 / 50 = 98 units, here in the
    // lower half.
    EXPECT_THAT (tipAt (100, 184 + 98), testing::StartsWith ("Your body (RMS)"));
    window->leave();

    // Starts at x 300 to leave out the first ess, which is red as well and would pull the centre
    // of the red pixels away.
    const juce::Rectangle<int> aboveBand (300, 48, 480, 50);
    const juce::Point loudDot (xOfSecond (3), 184.0f - 136.0f * 47.5f / 50.0f);
    const juce::Point goodDot (xOfSecond (2), 184.0f - 136.0f * 40.0f / 50.0f);
    EXPECT_LT (pixelsOf (colour (Role::alert), aboveBand).centre.getDistanceFrom (loudDot), 1.5f);
    EXPECT_LT (pixelsOf (colour (Role::good), aboveBand).centre.getDistanceFrom (goodDot), 1.5f);
}

TEST_F (EssDisplayTest, NothingIsRedWithoutAReference)
{
    feed();
    EXPECT_EQ (pixelsOf (colour (Role::alert), { 0, 24, 800, 300 }).count, 0);
    EXPECT_EQ (tipAt (xOfSecond (3), 184), "S: +11.5 dB over your body | 1.0 s ago");
}

TEST_F (EssDisplayTest, ArtistLineFollowsTheOverlay)
{
    HitStrands::Artist artist;
    artist.metrics[metricKeys::essProminenceP50].median = -11.0f;
    const auto gold = overBackground (overlayGold.withAlpha (0.9f));
    const juce::Rectangle<int> upperLeft (44, 48, 100, 136);

    feed();
    EXPECT_EQ (pixelsOf (gold, upperLeft).count, 0);

    display.setOverlay (&artist);
    // A median of -11 dB is 25 dB above the lower end of the scale, so the line is at 184 - 136 *
    // 25 / 50 = 116. The area holds no ess.
    EXPECT_NEAR (test::findPixels (test::render (display, 4.0f), upperLeft * 4, gold, 24).centre.y / 4.0f, 116.0f,
                 1.0f);
}
} // namespace
