/*
 * Presses, hovers and renders a tab bar of fixed size. Choices are collected through onChange,
 * while marks are found by colour and compared with the bounds of the tab they belong to.
 */
#include "ui/displays/tabbar/TabBar.h"
#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/look/Palette.h"

#include <gtest/gtest.h>

namespace
{
struct Tabs : testing::Test
{
    Tabs()
    {
        bar.setSize (876, 40);
        bar.onChange = [this] (TabId tab) { chosen.push_back (tab); };
    }

    TabBar bar;
    test::Window window { bar };
    std::vector<TabId> chosen;
};

TEST_F (Tabs, APressChoosesTheTabUnderItOnce)
{
    // The tabs are 122 pixels wide, from 8 up to 862. 129 hits the tab already selected and 251
    // the same tab as 130, so neither is reported; 862 and 7 miss the tabs on either side.
    for (const auto x : { 129.0f, 130.0f, 251.0f, 861.0f, 862.0f, 7.0f, 8.0f })
        window.click ({ x, 20.0f });

    // A press counts without a release. The selection made by code on the next line adds nothing
    // to the list.
    window.press ({ 400.0f, 20.0f });
    bar.setSelected (TabId::space, false);

    EXPECT_EQ (chosen, (std::vector { TabId::dynamics, TabId::esses, TabId::tone, TabId::recording }));
}

TEST_F (Tabs, TheSelectionTheDotAndTheHoverShowOnTheirOwnTabs)
{
    bar.setSelected (TabId::level, false);
    bar.setAttention (TabId::width, true);
    const auto picture = test::render (bar);

    // Requires at least one pixel, so a missing mark fails, and all of them inside the tab, so a
    // stray one fails too.
    const auto liesOn = [this] (TabId tab, const test::Pixels& pixels)
    { return pixels.count > 0 && bar.tabBounds (tab).contains (pixels.bounds); };

    EXPECT_TRUE (liesOn (TabId::level, test::findPixels (picture, colour (Role::highlight), 30)));
    EXPECT_TRUE (liesOn (TabId::width, test::findPixels (picture, colour (Role::alert))));

    window.moveTo (bar.tabBounds (TabId::esses).getCentre().toFloat());
    // Compared with the picture taken before the hover, so only the hover's own pixels count.
    EXPECT_TRUE (liesOn (TabId::esses, test::findDifferences (picture, test::render (bar))));
    test::savePicture (test::render (bar, 2.0f), "tab-bar");

    window.leave();
    EXPECT_EQ (test::findDifferences (picture, test::render (bar)).count, 0);

    window.takeRepaintedArea();
    bar.setAttention (TabId::width, true);
    EXPECT_TRUE (window.takeRepaintedArea().isEmpty());
}
} // namespace
