/*
 * Renders the surface painters, the image scaler and the look-and-feel into off-screen pictures
 * and checks single pixels, or counts those near a colour. Tolerances tell a faint texture from a
 * visible mark, and thresholds tell one state of a control from the other.
 */
#include "support/Pictures.h"
#include "ui/look/CustomLookAndFeel.h"
#include "ui/look/Palette.h"
#include "ui/look/Rendered.h"
#include "ui/look/SoftTouch.h"

#include <gtest/gtest.h>

namespace
{
TEST (Grain, KeepsOneTilePixelPerPhysicalPixel)
{
    const auto grainAt = [] (int size, float scale)
    {
        const auto area = juce::Rectangle<int> (size, size).toFloat();
        return test::render (size, size, scale, [&] (auto& g) { softtouch::paintGrain (g, area, nullptr, 1.0f); });
    };

    const auto plain = test::render (200, 200, 1.0f, [] (auto&) {});
    // Of the 40,000 pixels more than a quarter must change, yet none by more than 14. The last
    // check compares 200 units at scale 1 with 100 at scale 2: both cover 200 pixels, so the grain
    // must be identical.
    EXPECT_GT (test::findDifferences (grainAt (200, 1.0f), plain).count, 10'000);
    EXPECT_EQ (test::findDifferences (grainAt (200, 1.0f), plain, 14).count, 0) << "it stays faint";
    EXPECT_EQ (test::findDifferences (grainAt (200, 1.0f), grainAt (100, 2.0f)).count, 0);
}

TEST (Surfaces, LeaveTheClipAloneAtAnySize)
{
    // An ordinary size, one smaller than the corner radius of 6, and an empty area.
    for (const auto& area : { juce::Rectangle<float> (5, 5, 80, 26), { 5, 5, 4, 4 }, {} })
    {
        test::render (100, 40, 1.0f,
                      [&] (juce::Graphics& g)
                      {
                          softtouch::paintCard (g, area, 6.0f);
                          softtouch::paintKey (g, area, 6.0f, true);
                          softtouch::paintHeaderKey (g, area, 6.0f, true, true);
                          softtouch::paintAccentKey (g, area, 6.0f, true, true, overlayGold);
                          softtouch::paintTrack (g, area, 6.0f);
                          // The painters share one Graphics, so a clip that any of them failed to
                          // restore would still be narrowed here.
                          EXPECT_EQ (g.getClipBounds().toString(), "0 0 100 40");
                      });
    }
}

TEST (Downscaled, AveragesFineDetailInsteadOfAliasing)
{
    juce::Image stripes (juce::Image::RGB, 472, 472, true);

    // Every second column is white and the rest stay black, so the true average is mid grey, 0x80.
    // As 472 / 100 is 4.72, skipping pixels instead of averaging would give uneven stripes. Two
    // pixels at each border are left out of the count.
    for (int x = 0; x < 472; x += 2)
        stripes.clear ({ x, 0, 1, 472 }, white());

    const auto small = rendered::downscaled (stripes, 100, 100);
    EXPECT_EQ (small.getBounds().toString(), "0 0 100 100");
    EXPECT_EQ (test::findPixels (small, { 2, 2, 96, 96 }, juce::Colour (0xff808080), 4).count, 96 * 96);

    // Sizes below 1 are raised to 1, and an invalid source gives an invalid image.
    EXPECT_EQ (rendered::downscaled (stripes, 0, -5).getBounds().toString(), "0 0 1 1");
    EXPECT_FALSE (rendered::downscaled ({}, 10, 10).isValid());
}

TEST (LookAndFeel, ColourIdsFollowThePaletteOnRefresh)
{
    CustomLookAndFeel look;
    setActivePalette (2);
    look.refreshColours();
    // The look must keep the colours of palette 2, because it takes them over only in
    // refreshColours. This also puts the shared palette back for other tests.
    setActivePalette (0);

    EXPECT_EQ (look.findColour (juce::ToggleButton::tickColourId), palettes[2][Role::highlight]);
}

TEST (LookAndFeel, ControlsShowTheirStateInTheAccent)
{
    CustomLookAndFeel look;
    juce::TextButton button ("Button");
    juce::ToggleButton toggle ("Toggle");
    juce::Slider knob (juce::Slider::Rotary, juce::Slider::NoTextBox);

    const auto pixelsOf = [&look] (juce::Component& control, juce::Colour ink, int tolerance)
    {
        control.setLookAndFeel (&look);
        control.setSize (120, 60);
        const auto picture = test::render (control);
        control.setLookAndFeel (nullptr);
        return test::findPixels (picture, ink, tolerance).count;
    };

    const auto tintedWell = colour (Role::well).overlaidWith (colour (Role::accent).withAlpha (0.2f));

    for (const auto on : { false, true })
    {
        button.setToggleState (on, juce::dontSendNotification);
        toggle.setToggleState (on, juce::dontSendNotification);
        knob.setValue (on ? knob.getMaximum() : 0.0, juce::dontSendNotification);

        // The control has 120 x 60 = 7200 pixels, so 5000 means most of its face. Comparing with
        // on checks both directions: the tint must be there when on and missing when off.
        EXPECT_EQ (pixelsOf (button, tintedWell, 4) > 5000, on);
        EXPECT_EQ (pixelsOf (toggle, colour (Role::accent), 4) > 200, on);
        EXPECT_EQ (pixelsOf (knob, colour (Role::highlight), 60) > 100, on);
    }
}

TEST (LookAndFeel, AMenuItemShowsItsTickAndItsHighlight)
{
    CustomLookAndFeel look;
    const auto item = [&look] (bool active, bool highlighted, bool ticked)
    {
        return test::render (160, 24, 1.0f,
                             [&] (auto& g) {
                                 look.drawPopupMenuItem (g, { 160, 24 }, false, active, highlighted, ticked, false,
                                                         "100%", {}, nullptr, nullptr);
                             });
    };

    // The point (7, 12) lies in the column of the tick, and (140, 12) is to the right of the short
    // text, where only the background or the highlight shows. An inactive item gets no highlight
    // even under the pointer.
    EXPECT_EQ (item (true, false, true).getPixelAt (7, 12), colour (Role::accent));
    EXPECT_EQ (item (true, false, false).getPixelAt (7, 12), colour (Role::background));
    EXPECT_NE (item (true, true, false).getPixelAt (140, 12), colour (Role::background));
    EXPECT_EQ (item (false, true, false).getPixelAt (140, 12), colour (Role::background));
}
} // namespace
