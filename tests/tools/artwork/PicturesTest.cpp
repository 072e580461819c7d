/*
 * Measures the embedded pictures: their proportions, clear borders and dark grooves, and how a
 * film closes into a loop. The helpers reduce a picture to a brightness or a yes or no, which the
 * tests then check at chosen places. Sizes are asserted before pixels are read, because those
 * places are fixed positions or follow from the size.
 */
#include "Pictures.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
float brightnessOnGrey (const juce::Image& image, juce::Point<int> at)
{
    // A clear pixel shows the grey, at about 0.5, so it does not pass for dark. Black has to be
    // more than half opaque to fall below the 0.25 that the tests use.
    return juce::Colours::grey.overlaidWith (image.getPixelAt (at.x, at.y)).getBrightness();
}

bool hasClearBorder (const juce::Image& image)
{
    const auto area = image.getBounds();

    // Four strips, one pixel thick, are each compared with a cleared picture of the same size, so
    // any opacity above zero fails.
    for (const auto edge : { area.withHeight (1), area.withWidth (1), area.withTop (area.getBottom() - 1),
                             area.withLeft (area.getRight() - 1) })
        if (test::greatestDifference (image.getClippedImage (edge),
                                      { juce::Image::ARGB, edge.getWidth(), edge.getHeight(), true })
            > 0)
            return false;

    return true;
}
} // namespace

TEST (Pictures, TheLogosInkFillsTheHeadersLogoBox)
{
    const auto logo =
        juce::Drawable::createFromImageData (BinaryData::qorvAudioLockup_svg, BinaryData::qorvAudioLockup_svgSize);
    ASSERT_NE (logo, nullptr);
    EXPECT_NEAR (logo->getDrawableBounds().getAspectRatio(), 3.758794, 1e-4);
}

TEST (Pictures, TheSeatsGrooveLiesUnderTheDialsArc)
{
    const auto seat = test::embeddedPicture ("score_seat.png");
    ASSERT_EQ (seat.getBounds(), juce::Rectangle (472, 472));
    EXPECT_TRUE (hasClearBorder (seat));

    const auto isSunk = [&seat] (float shareOfRadius, float degrees)
    {
        // For a seat 472 pixels wide, a share of 1 is 0.5 times 472 / 1.18 = 200 pixels, so 0.885
        // is 177 pixels from the centre. Degrees run clockwise from the top.
        const auto radius = shareOfRadius * 0.5f * (float) seat.getWidth() / 1.18f;
        const auto at =
            seat.getBounds().getCentre().toFloat().getPointOnCircumference (radius, juce::degreesToRadians (degrees));
        return brightnessOnGrey (seat, at.roundToInt()) < 0.25f;
    };

    for (int degrees = -135; degrees <= 135; degrees += 15)
    {
        SCOPED_TRACE (degrees);
        EXPECT_FALSE (isSunk (0.8f, (float) degrees));
        EXPECT_TRUE (isSunk (0.885f, (float) degrees));
        EXPECT_FALSE (isSunk (0.97f, (float) degrees));
    }

    // Ten degrees past the last sunk points, the groove must have ended.
    EXPECT_FALSE (isSunk (0.885f, 145.0f));
    EXPECT_FALSE (isSunk (0.885f, -145.0f));
}

TEST (Pictures, TheSlotsStretchWithoutASeam)
{
    const auto level = test::embeddedPicture ("slot_h.png");
    const auto upright = test::embeddedPicture ("slot_v.png");
    ASSERT_EQ (level.getBounds(), juce::Rectangle (448, 128));
    ASSERT_EQ (upright.getBounds(), juce::Rectangle (128, 448));

    // The two cuts lie equally far from the ends (95 + 352 = 447). Each has to look like the
    // middle, so that the part between them can be stretched.
    for (const auto capEdge : { 95, 352 })
    {
        EXPECT_LE (test::greatestDifference (level.getClippedImage ({ capEdge, 0, 1, 128 }),
                                             level.getClippedImage ({ 223, 0, 1, 128 })),
                   4);
        EXPECT_LE (test::greatestDifference (upright.getClippedImage ({ 0, capEdge, 128, 1 }),
                                             upright.getClippedImage ({ 0, 223, 128, 1 })),
                   4);
    }

    for (const auto& slot : { level, upright })
    {
        EXPECT_TRUE (hasClearBorder (slot));
        EXPECT_LT (brightnessOnGrey (slot, slot.getBounds().getCentre()), 0.25f);
    }
}

TEST (Pictures, EachFilmIsALoopOfEightyFramesShapedLikeTheCardsBox)
{
    constexpr int frames = 80;

    for (const juce::String product : { "lumbra", "halvenn", "stovik" })
    {
        SCOPED_TRACE (product);
        const auto still = test::embeddedPicture (product + "_still.jpg");
        const auto film = test::embeddedPicture (product + "_film.jpg");
        ASSERT_TRUE (still.isValid() && film.isValid());
        ASSERT_EQ (film.getHeight() % frames, 0);

        const auto area = film.getBounds().withHeight (film.getHeight() / frames);
        EXPECT_FLOAT_EQ (area.toFloat().getAspectRatio(), 2.6f);
        EXPECT_FLOAT_EQ (still.getBounds().toFloat().getAspectRatio(), 2.6f);

        // Compared as thumbnails, where a small movement is a small change.
        const auto thumbnail = [&] (int frame)
        {
            return film.getClippedImage (area.withY (frame * area.getHeight()))
                .rescaled (104, 40)
                .rescaled (52, 20)
                .rescaled (26, 10);
        };

        // The step from the last frame back to the first must be less than half the change over a
        // quarter of the film: against a change of 21, at most 10. A film that stands still fails,
        // since 0 is not less than 0.
        EXPECT_LT (2 * test::greatestDifference (thumbnail (0), thumbnail (frames - 1)),
                   test::greatestDifference (thumbnail (0), thumbnail (frames / 4)));
    }
}
