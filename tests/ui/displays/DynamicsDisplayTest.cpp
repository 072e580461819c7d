/*
 * Feeds a hand-made verdict and history to the dynamics display and checks the picture by the
 * position and number of pixels in a given colour, and the tips by moving the pointer. With the
 * fixture's numbers a level lies at y = (4 - dB) * 10, so the body of -20 dB is at 240. The
 * verdict is only seen by the display after feed, and its scale moves only as advance is called
 * with later times.
 */
#include "ui/displays/dynamics/DynamicsDisplay.h"
#include "ui/displays/DisplayFixture.h"

namespace
{
/** A body of -20 dB puts the top at +4 dB, and the 340 units of height make 10 a dB. */
struct DynamicsDisplayTest : test::DisplayFixture<DynamicsDisplay>
{
    DynamicsDisplayTest()
    {
        setHits (metricKeys::crest, 14.0f, 18.0f);
        verdict.crestValid = true;
        verdict.vocalRmsDb = -20.0f;
        verdict.crestDb = 16.016f;
        fillHistory ({ .rmsDb = -24.0f, .peakDb = -14.0f, .active = true });
    }

    const juce::Rectangle<int> middle { 300, 50, 100, 270 };
};

TEST_F (DynamicsDisplayTest, PeaksLineLiesAtTheCrestAndTurnsRedOutsideTheBand)
{
    feed();
    // At y 120 the line is at -8 dB, 12 dB over the body, so a crest of 16.016 dB is drawn 4.016
    // dB below its own number. Raising it by 5 dB moves the line up by 50, to y 70.
    EXPECT_NEAR (pixelsOf (colour (Role::marker), middle).centre.y, 120.0f, 1.0f);
    EXPECT_EQ (pixelsOf (colour (Role::alert), middle).count, 0);

    verdict.crestDb = 21.016f;
    feed();
    EXPECT_NEAR (pixelsOf (colour (Role::alert), middle).centre.y, 70.0f, 1.0f);
    EXPECT_EQ (tipAt (400, 72), "!Your peaks: 21.0 dB over your body | 3.0 dB more dynamic than the hits");
}

TEST_F (DynamicsDisplayTest, PeaksOffTheTopOfTheScaleKeepTheirLabel)
{
    verdict.crestDb = 30.0f;
    feed();

    // Drawn at twice the size, hence the doubled rectangle. With a crest of 30 dB the line would
    // be at about +6 dB, above the top of +4.
    const auto picture = test::render (display, 2.0f);
    test::savePicture (picture, "dynamics-off-the-scale");
    EXPECT_GT (test::findPixels (picture, juce::Rectangle (48, 4, 140, 16) * 2, colour (Role::alert), 40).count, 50);
}

TEST_F (DynamicsDisplayTest, TipsNameWhatIsUnderThePointer)
{
    feed();
    EXPECT_EQ (tipAt (400, 241), "Your body (RMS): -20.0 dBFS | Your level while singing, over the whole song");
    EXPECT_EQ (tipAt (400, 105),
               "Where hit vocals peak: 14.0 to 18.0 dB | Over their own body - your peaks line should land in here");
    // 800 units show ten seconds, so x 400 is 5 s ago and x 640 is 2 s ago. The frames peak at y
    // 180 and their body starts at y 280: y 200 hits the peak, y 300 the body, and y 60 is above
    // both.
    EXPECT_EQ (tipAt (400, 200), "Peak -14.0 dBFS | 5.0 s ago  -  10.0 dB over the body there");
    EXPECT_EQ (tipAt (640, 300), "Body (RMS) -24.0 dBFS | 2.0 s ago");
    EXPECT_EQ (tipAt (400, 60), "");

    display.clear();
    EXPECT_EQ (tipAt (400, 241), "");
}

TEST_F (DynamicsDisplayTest, GridIsRedrawnOnlyWhileTheScaleMoves)
{
    feed();
    EXPECT_TRUE (display.ensureLayers (1.0f));

    verdict.vocalRmsDb = -23.0f;
    feed();
    display.advance (16.0);
    EXPECT_FALSE (display.ensureLayers (1.0f)) << "within 5 dB the scale stays";

    // Now 6 dB from where the scale was set, so the top starts to move and the grid has to follow.
    verdict.vocalRmsDb = -26.0f;
    feed();
    display.advance (32.0);
    EXPECT_TRUE (display.ensureLayers (1.0f));

    for (double ms = 48.0; ms < 2000.0; ms += 16.0)
        display.advance (ms);

    // The body is again 24 dB under the top, so it is back at y 240.
    EXPECT_THAT (tipAt (400, 240), testing::StartsWith ("Your body (RMS): -26.0")) << "the top has settled at -2 dB";
}

TEST_F (DynamicsDisplayTest, ClipBadgeLightsOnlyForAudibleClipping)
{
    const juce::Rectangle<int> corner (700, 24, 100, 26);
    verdict.seconds = 10.0f;

    verdict.clipPercent = 0.01f;
    feed();
    EXPECT_EQ (pixelsOf (colour (Role::alert), corner).count, 0);

    verdict.clipPercent = 0.5f;
    feed();
    EXPECT_GT (pixelsOf (colour (Role::alert), corner).count, 20);
}
} // namespace
