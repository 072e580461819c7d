/*
 * Walks through the guided tour in a 900 by 660 window and checks its card, the hole it cuts
 * around the current target, its keys and how it closes. The fixture's targets array stands in for
 * the real controls; the overlay looks it up through a callback, so a test can move a target by
 * writing to the array. Glides and fades advance only when a test ticks Animation, and closes
 * counts the onClose calls. The last test covers Animation itself.
 */
#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/look/Palette.h"
#include "ui/panels/tour/TourOverlay.h"

#include <gtest/gtest.h>

namespace
{
using Area = juce::Rectangle<float>;
using Key = juce::KeyPress;

struct Tour : testing::Test
{
    Tour()
    {
        tour.setSize (900, 660);
        tour.onClose = [this] { ++closes; };
    }

    void click (TourCard::Button button)
    {
        // The card must have come to rest, or the click could miss its button.
        Animation::finishAll();
        window.click (tour.currentCard().buttonArea (button).getCentre());
    }

    /** By TourTarget. */
    std::array<juce::Rectangle<int>, 5> targets { { { 700, 13, 150, 26 },
                                                    { 20, 500, 130, 130 },
                                                    { 0, 430, 900, 40 },
                                                    { 300, 12, 380, 28 },
                                                    { 700, 500, 180, 120 } } };

    // Declared after targets, which its lookup reads, and before the window that shows it.
    TourOverlay tour { [this] (TourTarget target) { return targets[static_cast<size_t> (target)]; } };
    test::Window window { tour };
    int closes = 0;
};

TEST_F (Tour, NextWalksEveryStepWithTheCardClearOfItsTargetAndDoneCloses)
{
    for (size_t step = 0; step < tourSteps.size(); ++step)
    {
        Animation::finishAll();
        // A click in the hole must not move the tour on.
        window.click (tour.currentHole().getCentre());
        ASSERT_EQ (tour.getCurrentStep(), step);

        const auto card = tour.currentCard().getBounds();
        // The hole is the target plus 6 pixels a side, kept 3 pixels inside the window. The third
        // target, { 0, 430, 900, 40 }, grows to { -6, 424, 912, 52 } and is cut to { 3, 424, 894,
        // 52 }.
        EXPECT_EQ (tour.currentHole(), targets[step].expanded (6).getIntersection ({ 3, 3, 894, 654 }).toFloat());
        EXPECT_FALSE (card.intersects (tour.currentHole()));
        EXPECT_TRUE (Area (12.0f, 12.0f, 876.0f, 636.0f).contains (card));
        // The last step has nothing left to skip.
        EXPECT_EQ (tour.currentCard().buttonArea (TourCard::Button::skip).isEmpty(), step == 4);
        click (TourCard::Button::next);
    }

    EXPECT_EQ (closes, 0) << "it fades out first";
    Animation::finishAll();
    EXPECT_EQ (closes, 1);
}

TEST_F (Tour, SkipClosesOnce)
{
    click (TourCard::Button::skip);
    Animation::finishAll();
    EXPECT_EQ (closes, 1);

    tour.close();
    Animation::finishAll();
    EXPECT_EQ (closes, 1);
}

TEST_F (Tour, TakesItsOwnKeysAndTheDigitsAndLeavesTheRestToTheHost)
{
    // Left is taken even on the first step. The digits count from one, so '2' ends on step 1,
    // where the refused keys below must leave it.
    for (const auto code : { Key::leftKey, Key::rightKey, Key::returnKey, Key::leftKey, int { '2' } })
        EXPECT_TRUE (window.pressKey (Key (code))) << code;

    EXPECT_FALSE (window.pressKey (Key (Key::spaceKey)));
    EXPECT_FALSE (window.pressKey (Key ('2', juce::ModifierKeys::ctrlModifier, 0)));
    EXPECT_FALSE (window.pressKey (Key (Key::rightKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (tour.getCurrentStep(), 1u);

    EXPECT_TRUE (window.pressKey (Key (Key::escapeKey))); // before it has even faded in
    Animation::finishAll();
    EXPECT_EQ (closes, 1);
}

TEST_F (Tour, TheHoleGlidesAndSetsOffAgainFromWhereItIs)
{
    tour.advance();
    Animation::advanceAll (4); // 64 of 260 ms, eased: 57 % of the way
    const auto midway = tour.currentHole();
    // The hole travels from x = 694 to 14, each target's x less 6. The share is 1 - (1 - 64 /
    // 260)^3 = 0.5716, so it should be near 305.
    EXPECT_NEAR (midway.getX(), 694.0f - 0.5716f * 680.0f, 0.5f);

    tour.advance();
    EXPECT_EQ (tour.currentHole(), midway);
}

TEST_F (Tour, DimsAllButTheHoleAndCopesWithOddTargets)
{
    Animation::finishAll();
    const auto undimmed = [this]
    { return test::findPixels (test::render (tour), colour (Role::background), 0).bounds; };
    EXPECT_TRUE (undimmed().contains (targets[0]));
    // This point is inside the second target, which stays dimmed while the first step is up.
    EXPECT_EQ (test::render (tour).getPixelAt (100, 600), overBackground (black (0.64f)));

    // Only 20 pixels are free above and below, so the card is centred on the window's height: 660
    // / 2 = 330.
    targets[0] = { 100, 20, 200, 620 }; // no room above or below
    EXPECT_NEAR (tour.currentCard().getBounds().getCentreY(), 330.0f, 0.01f);

    for (const auto nowhere : { juce::Rectangle<int>(), { 2000, 20, 50, 50 } })
    {
        targets[0] = nowhere;
        EXPECT_TRUE (tour.currentHole().isEmpty());
        EXPECT_TRUE (tour.getLocalBounds().toFloat().contains (tour.currentCard().getBounds()));
    }

    tour.setSize (300, 660);
    // 300 less a margin of 12 on either side.
    EXPECT_EQ (tour.currentCard().getBounds().getWidth(), 276.0f);
}

TEST (Animation, AStepMayDeleteAnotherRunningAnimation)
{
    auto ticks = 0;
    auto second = std::make_unique<Animation> ([&] (double) { return ++ticks > 0; });
    Animation first (
        [&] (double)
        {
            // Deletes an animation that is still waiting for its turn in the same round. It must
            // not be called afterwards, so ticks stays 0.
            second.reset();
            return false;
        });

    first.start();
    second->start();
    Animation::finishAll();
    EXPECT_EQ (ticks, 0);
}
} // namespace
