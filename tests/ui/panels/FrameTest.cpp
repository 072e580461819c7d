/*
 * Checks the resize grip and the level column at the window's edge. The grip tests send mouse
 * events through a test window and record the callbacks as text. The column tests render it dark,
 * change a level or a cell, and compare the area that differs with positions worked out from the
 * decibel scale.
 */
#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/look/Palette.h"
#include "ui/panels/frame/ResizeGrip.h"
#include "ui/panels/frame/VazarColumn.h"

#include <gmock/gmock.h>

#include <set>

namespace
{
using Meter = VazarColumn::Meter;

TEST (ResizeGrip, TellsDragsDoubleClicksAndRightClicksApart)
{
    juce::String calls;
    ResizeGrip grip;
    grip.onStart = [&] { calls << "start "; };
    grip.onEnd = [&] { calls << "end "; };
    grip.onReset = [&] { calls << "reset "; };
    grip.onMenu = [&] { calls << "menu "; };
    grip.onDrag = [&] (juce::Point<int> offset) { calls << offset.toString() << " "; };
    grip.setSize (24, 22);
    test::Window window (grip);

    window.press ({ 10.0f, 10.0f });
    window.moveTo ({ 60.0f, 30.0f });
    EXPECT_TRUE (grip.isDragging());
    window.release();
    // The offset is measured from the press: 60 - 10 and 30 - 10. The exchange also empties the
    // record for the next gesture.
    EXPECT_EQ (std::exchange (calls, {}), "start 50, 20 end ");

    window.press ({ 10.0f, 10.0f }, juce::ModifierKeys::rightButtonModifier);
    window.moveTo ({ 60.0f, 30.0f });
    window.release();
    EXPECT_EQ (std::exchange (calls, {}), "menu ");

    window.doubleClick ({ 10.0f, 10.0f });
    // Both clicks of the pair report a start and an end before the reset comes, so a start is not
    // always followed by a drag.
    EXPECT_EQ (calls, "start end start end reset ");
}

TEST (ResizeGrip, KeepsMeasuringFromThePressWhileItMovesWithTheCorner)
{
    juce::Component panel;
    ResizeGrip grip;
    panel.setSize (300, 300);
    panel.addAndMakeVisible (grip);
    grip.setBounds (100, 100, 24, 22);
    // The grip moves under the pointer here, as it would in the corner of a window being resized.
    grip.onDrag = [&] (juce::Point<int> offset) { grip.setTopLeftPosition (offset.translated (100, 100)); };
    test::Window window (panel);

    window.press ({ 110.0f, 110.0f });
    window.moveTo ({ 130.0f, 120.0f });
    window.moveTo ({ 160.0f, 130.0f });
    // The offset is 160 - 110 and 130 - 110, added to the first position of 100, 100. Measured
    // inside the grip, which the first move had shifted by 20 and 10, it would be 30, 10 and end
    // at 130, 110.
    EXPECT_EQ (grip.getPosition(), juce::Point (150, 120));
}

/** The scale runs from y = 35 for 0 dB to y = 335 for -60 dB: five units to a decibel. */
struct Vazar : testing::Test
{
    Vazar() { column.setSize (84, 365); }

    // Gives the area that differs from an earlier picture, empty if nothing does.
    juce::Rectangle<int> changedSince (const juce::Image& before)
    {
        return test::findDifferences (before, test::render (column)).bounds;
    }

    VazarColumn column;
};

TEST_F (Vazar, EachMeterLightsUpToItsOwnLevel)
{
    const auto dark = test::render (column);
    test::Window window (column);
    // Discards the repaints caused by opening the window, so the next call reports just those from
    // setLevels().
    window.takeRepaintedArea();

    // The bottom of the scale and a value that is not a number both leave the meter dark.
    column.setLevels (-60.0f, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE (changedSince (dark).isEmpty());
    EXPECT_EQ (window.takeRepaintedArea(), juce::Rectangle (3, 29, 79, 312)) << "the texts need no repaint";

    column.setLevels (-12.0f, -120.0f);
    // -12 dB lies at 35 + 12 * 5 = 95, so the lit part runs from 96 down to 335. The first level
    // belongs to the left meter.
    EXPECT_EQ (changedSince (dark), juce::Rectangle (18, 96, 8, 239));
    EXPECT_EQ (test::findPixels (test::render (column), colour (Role::alert)).count, 0);

    column.setLevels (-120.0f, 3.0f);
    // 3 dB is above the scale, so the meter fills to its top and no further.
    EXPECT_EQ (changedSince (dark), juce::Rectangle (59, 36, 8, 299));
    // Red is kept to the top of the meter, down to y = 41, a little over 1 dB below full scale.
    EXPECT_LE (test::findPixels (test::render (column), colour (Role::alert)).bounds.getBottom(), 41);
    EXPECT_GT (test::findPixels (test::render (column), colour (Role::alert)).count, 0);
}

TEST_F (Vazar, TheSongSoFarIsATickAndAText)
{
    const auto dark = test::render (column);

    // A tick at the very bottom is not drawn, nor is one for a cell that is not valid.
    column.setCell (Meter::loudness, { .value = -60.0f, .valid = true });
    column.setCell (Meter::peak, { .value = -20.0f, .valid = false });
    EXPECT_TRUE (changedSince (dark).isEmpty());

    column.setCell (Meter::loudness, { .value = -20.0f, .valid = true });
    // -20 dB lies at 35 + 20 * 5 = 135. The tick is 12 wide and stands out by 2 on either side of
    // the 8 wide meter.
    EXPECT_EQ (changedSince (dark), juce::Rectangle (57, 135, 12, 2));

    column.setCell (Meter::peak, { .text = "0.0", .warn = true });
    // Rendered at twice the scale for the fine text, then halved to get back to the column's
    // units.
    const auto red = test::findPixels (test::render (column, 2.0f), colour (Role::alert), 20).bounds / 2;
    EXPECT_FALSE (red.isEmpty());
    EXPECT_TRUE (juce::Rectangle (0, 10, 44, 18).contains (red));

    EXPECT_EQ (column.cellAt ({ 42, 10 }), Meter::peak);
    EXPECT_EQ (column.cellAt ({ 43, 354 }), Meter::loudness);
    // A point on the meter itself, between the texts, belongs to no cell.
    EXPECT_EQ (column.cellAt ({ 8, 100 }), std::nullopt);
}

TEST_F (Vazar, TheLedsAreEvenAndSharpAtEveryScale)
{
    struct Case
    {
        float scale;
        int height, pitch;
    };

    // Height and pitch are whole pixels: at 1.5 the pitch of 3 would be 4.5 and becomes 5, and at
    // 0.756 it stays 3.
    for (const auto [scale, height, pitch] : { Case { 0.756f, 2, 3 }, { 1.0f, 2, 3 }, { 1.5f, 3, 5 }, { 2.0f, 4, 6 } })
    {
        const auto picture = test::render (column, scale);
        // x = 22 is the middle of the left meter, which covers 18 to 26.
        const auto x = juce::roundToInt (22.0f * scale), top = juce::roundToInt (100.0f * scale);
        std::set<juce::uint32> shades;
        auto ledPixels = 0;

        // Covers exactly 20 pitches, so the number of lit rows doesn't depend on where in the
        // pattern it starts.
        for (int y = top; y < top + 20 * pitch; ++y)
        {
            shades.insert (picture.getPixelAt (x, y).getARGB());
            ledPixels += picture.getPixelAt (x, y) != colour (Role::background) ? 1 : 0;
            ASSERT_EQ (picture.getPixelAt (x, y), picture.getPixelAt (x, y + pitch)) << scale;
        }

        // Two shades are the LED and the gap; a blurred edge would add a third.
        EXPECT_EQ (shades.size(), 2u) << scale;
        EXPECT_EQ (ledPixels, 20 * height) << scale;
    }
}
} // namespace
