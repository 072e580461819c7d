/*
 * Sends pointer events to a small gear button through a simulated window, counts the clicks it
 * reports, and judges its state by how many pixels have a given ink.
 */
#include "ui/look/IconButton.h"
#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/look/Palette.h"

#include <gtest/gtest.h>

namespace
{
struct GearButton : testing::Test
{
    GearButton()
    {
        button.setSize (40, 40);
        button.onClick = [this] { ++clicks; };
    }

    int pixelsOf (juce::Colour ink) { return test::findPixels (test::render (button), ink, 2).count; }

    IconButton button { IconButton::Icon::gear };
    // Holds on to the button, so it must be declared after it: it is then built later and
    // destroyed first.
    test::Window window { button };
    int clicks = 0;
};

TEST_F (GearButton, ActsOnAClickHoweverSlowButNotAfterADrag)
{
    window.press ({ 20, 20 });
    window.linger (600);
    window.release();
    EXPECT_EQ (clicks, 1);

    window.drag ({ 10, 10 }, { 30, 30 });
    window.drag ({ 39, 20 }, { 41, 20 }); // too short for a drag, but it ends outside
    EXPECT_EQ (clicks, 1);
}

TEST_F (GearButton, LightsUnderThePointerAndSinksWhileHeldOrActive)
{
    const auto pressedInk = colour (Role::highlight).brighter (0.45f);
    EXPECT_EQ (pixelsOf (colour (Role::text)), 0);

    window.moveTo ({ 20, 20 });
    EXPECT_FALSE (window.takeRepaintedArea().isEmpty());
    EXPECT_GT (pixelsOf (colour (Role::text)), 50);

    window.press ({ 20, 20 });
    EXPECT_GT (pixelsOf (pressedInk), 50);

    window.release();
    window.leave();
    // Neither count can be negative, so a sum of 0 means that both inks are gone.
    EXPECT_EQ (pixelsOf (pressedInk) + pixelsOf (colour (Role::text)), 0);

    button.setActive (true);
    EXPECT_GT (pixelsOf (pressedInk), 50);
}
} // namespace
