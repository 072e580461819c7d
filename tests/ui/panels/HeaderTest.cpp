/*
 * Checks the controls in the header: the lane menu, the artist link, the range switch and the
 * brand block. Each is put in a test window and clicked at fixed points, with its callbacks
 * recorded in order, so a missing or extra call shows up as well as a wrong one. What is drawn is
 * found by colour in a rendered picture, at twice the scale for fine text.
 */
#include "support/OpenedLinks.h"
#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/look/Palette.h"
#include "ui/panels/header/ArtistLink.h"
#include "ui/panels/header/BrandBlock.h"
#include "ui/panels/header/LaneMenu.h"
#include "ui/panels/header/ModeSwitch.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;

constexpr auto longName = "The Extraordinarily Long-Named Midnight Orchestra";

TEST (LaneMenu, ArrowsStepAndTheKeyOpensThePickerAtThePress)
{
    std::vector<std::string> calls;
    LaneMenu menu (LaneSet::loadShipLanes());
    menu.onStep = [&] (int step) { calls.push_back (std::to_string (step)); };
    menu.onOpenPicker = [&] { calls.push_back ("open"); };
    menu.setSize (150, 28);
    test::Window window (menu);

    window.click ({ 21.0f, 14.0f });
    window.click ({ 128.0f, 14.0f });
    EXPECT_FALSE (menu.isPressed());

    menu.setSize (149, 28); // too narrow for the arrows
    // A press without a release is enough to open the picker, and the key stays pressed
    // afterwards.
    window.press ({ 2.0f, 14.0f });
    EXPECT_TRUE (menu.isPressed());
    EXPECT_THAT (calls, ElementsAre ("-1", "1", "open"));

    // Steps wrap round at both ends of the 16 lanes.
    EXPECT_EQ (laneAfterStep (0, -1, 16), 15);
    EXPECT_EQ (laneAfterStep (15, 1, 16), 0);
}

TEST (LaneMenu, NamesEveryLaneBesideTheCaptionAndDropsTheCaptionWhenNarrow)
{
    LaneMenu menu (LaneSet::loadShipLanes());
    EXPECT_EQ (menu.labelFor (1), "Pop");
    EXPECT_EQ (menu.labelFor (8), "Low voice");
    // An index without a lane, or an empty set of lanes, falls back to this name.
    EXPECT_EQ (menu.labelFor (-1), "All Hits");
    EXPECT_EQ (LaneMenu (LaneSet()).labelFor (0), "All Hits");

    // Finds where the white label begins, in the menu's own units, which tells whether the caption
    // is in front of it.
    const auto labelLeft = [&menu]
    { return test::findPixels (test::render (menu, 2.0f), white(), 40).bounds.getX() / 2; };
    menu.setSize (menu.preferredWidth(), 28);

    for (int laneIndex = 0; laneIndex < 16; ++laneIndex)
    {
        menu.setCurrent (laneIndex);
        EXPECT_GT (labelLeft(), 80) << menu.labelFor (laneIndex);
    }

    menu.setSize (110, 28);
    EXPECT_NEAR (labelLeft(), 12, 2);
}

TEST (ArtistLink, TheCrossClearsOnlyWhileThereIsAnArtist)
{
    std::vector<std::string> calls;
    ArtistLink link;
    link.setSize (200, 28);
    test::Window window (link);

    // No onClick is set yet, so the click must not leave the link pressed.
    window.click (link);
    EXPECT_FALSE (link.isPressed()) << "nothing would release it";

    link.onClick = [&] { calls.push_back ("open"); };
    link.onClear = [&] { calls.push_back ("clear"); };
    link.onLayoutChange = [&] { calls.push_back ("layout"); };

    // Without an artist there is no cross at this point, so the click opens the picker like any
    // other.
    window.click ({ 190.0f, 14.0f });
    EXPECT_TRUE (link.isPressed());
    // The link stays pressed until its owner releases it.
    link.setPressed (false);

    link.setArtist ("Ada");
    // Setting the same name again must not report another change of layout.
    link.setArtist ("Ada");
    // The same point is now on the cross. The drag after it reports nothing, and x = 195 lies
    // beyond the cross and opens.
    window.click ({ 190.0f, 14.0f });
    window.drag ({ 20.0f, 14.0f }, { 60.0f, 14.0f });
    EXPECT_FALSE (link.isPressed());

    window.click ({ 195.0f, 14.0f });
    EXPECT_THAT (calls, ElementsAre ("open", "layout", "clear", "open"));
}

TEST (ArtistLink, ALongNameStopsShortOfTheChevronAtAnyWidth)
{
    ArtistLink link;
    link.setArtist (longName);
    // The preferred width has a limit, so a long name is shortened and doesn't push the header
    // apart.
    EXPECT_LT (link.preferredWidth(), 280);

    for (const auto width : { link.preferredWidth(), 160, 100 })
    {
        link.setSize (width, 28);
        const auto gold = test::findPixels (test::render (link, 2.0f), overlayGold, 40).bounds / 2;
        EXPECT_GT (gold.getWidth(), 20) << width;
        // The last 46 units are kept free of the name for what stands at the right end.
        EXPECT_LE (gold.getRight(), width - 46) << width;
    }
}

struct RangeSwitch : testing::Test
{
    RangeSwitch()
    {
        range.setSize (range.getPreferredWidth(), 22);
        range.onChange = [this] (int index) { chosen.push_back (index); };
    }

    int thumbX()
    {
        // Looks at a strip three pixels high, in which the highlight colour marks the thumb, and
        // returns its centre.
        return juce::roundToInt (
            test::findPixels (test::render (range), { 0, 16, 999, 3 }, colour (Role::highlight), 50).centre.x);
    }

    ModeSwitch range { { "1", "2", "3" }, "RANGE" };
    std::vector<int> chosen;
};

TEST_F (RangeSwitch, ReportsOnlyTheUsersChanges)
{
    test::Window window (range);
    const auto right = static_cast<float> (range.getWidth());

    // The two clicks at the right end make one report of 2, since choosing the selected key again
    // is no change.
    window.click ({ right - 1.0f, 11.0f });
    window.click ({ right - 5.0f, 11.0f });
    window.click ({ 10.0f, 11.0f }); // the caption
    // A drag from one key to the next reports nothing; the click after it does.
    window.drag ({ right - 5.0f, 11.0f }, { right - 40.0f, 11.0f });
    window.click ({ right - 40.0f, 11.0f });
    // An index below the range becomes 0, and a change made by code with false is not reported.
    range.setSelected (-4, false);

    EXPECT_THAT (chosen, ElementsAre (2, 1));
    EXPECT_EQ (range.getSelected(), 0);
}

TEST_F (RangeSwitch, TheThumbSlidesOnScreenAndTurnsRoundWithoutAJump)
{
    const auto first = thumbX();
    range.setSelected (2, false); // not showing: no slide
    const auto last = thumbX();
    ASSERT_GT (last, first + 40);

    test::Window window (range);
    range.setSelected (0, false);
    // On screen the change starts a slide, so at first the thumb is still where it was.
    EXPECT_EQ (thumbX(), last);

    Animation::advanceAll (2); // 32 of 170 ms, eased: 46 % of the way
    const auto midway = thumbX();
    // The easing gives 1 - (1 - 32 / 170)^3 = 0.465 of the distance.
    EXPECT_NEAR (midway, last - 0.465 * (last - first), 2.0);

    // Turning round in the middle must start from where the thumb is, not from either end.
    range.setSelected (2, false);
    EXPECT_EQ (thumbX(), midway);
    EXPECT_TRUE (test::runMessagesUntil ([&] { return thumbX() == last; })) << "its own timer should carry it there";
}

TEST (BrandBlock, OnlyTheLogoIsALinkAndTheCompactFormHasNone)
{
    BrandBlock brand ("Auralyx", "free hit vocal analyzer", "https://example.com/page");
    brand.setSize (brand.preferredWidth (false), 52);
    test::Window window (brand);

    // Counts the pixels that are not background, whatever their colour.
    const auto inkIn = [&brand] (juce::Rectangle<int> area)
    {
        return area.getWidth() * area.getHeight()
               - test::findPixels (test::render (brand), area, colour (Role::background)).count;
    };
    EXPECT_GT (inkIn ({ 14, 10, 120, 32 }), 200) << "the logo";
    EXPECT_GT (inkIn ({ 162, 10, 80, 32 }), 200) << "the word and the tagline";
    // A strip at the right edge stays empty, so the preferred width is enough for the text.
    EXPECT_EQ (inkIn ({ brand.getWidth() - 20, 0, 19, 52 }), 0);

    // These two points lie on either side of the logo's edge, so just the first opens the link.
    // The drag and the click in compact form add none.
    window.click ({ 147.0f, 26.0f });
    window.click ({ 148.0f, 26.0f });
    window.drag ({ 20.0f, 26.0f }, { 60.0f, 26.0f });
    brand.setCompact (true);
    window.click ({ 20.0f, 26.0f });

    EXPECT_THAT (test::takeOpenedLinks(), ElementsAre ("https://example.com/page"));
    // The compact form is narrower by about the width that the logo took.
    EXPECT_NEAR (brand.preferredWidth (false) - brand.preferredWidth (true), 148.5, 0.5);
}
} // namespace
