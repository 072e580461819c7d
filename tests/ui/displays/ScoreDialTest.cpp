/*
 * Drives the score dial on a simulated clock and checks its count-up, arc, heard row and links.
 * Time moves only through run(), so a change of score shows its animation only after that call.
 * Tests on repainting empty the window's repainted area first, so that what they read next comes
 * from the change under test. Colours are looked up in rendered pictures, and clicks go through
 * the test window.
 */
#include "ui/displays/score/ScoreDial.h"
#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/look/Palette.h"

#include <gtest/gtest.h>

namespace
{
struct Dial : testing::Test
{
    Dial() { dial.setSize (218, 116); }

    // Steps the dial in 20 ms frames. The clock carries on from the previous call, so animations
    // continue across calls.
    void run (int ms)
    {
        for (int elapsed = 0; elapsed < ms; elapsed += 20)
            dial.advance (nowMs += 20.0);
    }

    ScoreDial dial;
    // Declared after the dial it refers to, so it is destroyed first.
    test::Window window { dial };
    double nowMs = 5000.0;
};

TEST_F (Dial, CountsUpToAFirstScoreEasesToTheNextAndThenRests)
{
    dial.setScore (80, true, "Good");
    // The first 20 ms frame starts the count and 700 ms is half of its length. A cubic ease-out
    // has then covered 1 - 0.5^3 = 7/8 of the way: 80 * 7/8 = 70.
    run (20 + 700);
    EXPECT_NEAR (dial.getShownScore(), 70.0f, 0.01f) << "seven eighths of the way at half time";
    run (800);
    EXPECT_EQ (dial.getShownScore(), 80.0f);

    // 250 is limited to 100. From one score to another the dial closes in exponentially: after 200
    // ms 1/e of the 20 points is left, so it shows about 92.6.
    dial.setScore (250, true, "Excellent");
    run (200);
    EXPECT_NEAR (dial.getShownScore(), 100.0f - 20.0f / 2.71828f, 0.01f);

    run (2000);
    window.takeRepaintedArea();
    // The shown score already rests at 100, so setting it again must not cause a repaint.
    dial.setScore (100, true, "Excellent");
    run (100);
    EXPECT_TRUE (window.takeRepaintedArea().isEmpty());

    // Without a valid score the dial falls to 0 whatever number is passed. The next valid score
    // then counts up from the start: 40 * 7/8 = 35.
    dial.setScore (100, false, {});
    run (2000);
    EXPECT_EQ (dial.getShownScore(), 0.0f);

    dial.setScore (40, true, "Weak");
    run (20 + 700);
    EXPECT_NEAR (dial.getShownScore(), 35.0f, 0.01f) << "it counts up again";
}

TEST_F (Dial, TheArcReachesAsFarAsTheScoreAndTakesItsColour)
{
    // The groove's centre and radius, at this size.
    const auto litAt = [this] (float score, Role role)
    {
        // Each point is 2.7 degrees, from -135 at score 0 to +135 at 100. Angles run clockwise
        // from the top, so a score of 50 is straight up.
        const auto angle = juce::degreesToRadians (2.7f * score - 135.0f);
        const auto spot = juce::Point (49.56f, 58.0f).getPointOnCircumference (37.17f, angle).roundToInt();
        return test::findPixels (test::render (dial), { spot.x - 2, spot.y - 2, 4, 4 }, colour (role), 25).count > 0;
    };

    test::savePicture (test::render (dial, 2.0f), "dial-listening");
    EXPECT_FALSE (litAt (2.0f, Role::alert));

    dial.setScore (40, true, "Start Over");
    dial.setHeard (24.0f);
    dial.setFixFirst ("Fix first: RECORDING", TabId::recording, true);
    run (2000);
    test::savePicture (test::render (dial, 2.0f), "dial-low");
    EXPECT_TRUE (litAt (2.0f, Role::alert));
    EXPECT_TRUE (litAt (39.0f, Role::alert));
    // Six points past the score is about 16 degrees beyond the end of the arc, where the groove
    // must be unlit.
    EXPECT_FALSE (litAt (46.0f, Role::alert));

    dial.setScore (100, true, "Excellent");
    dial.setHeard (754.0f);
    dial.setFixFirst ("Nothing to fix right now", {}, false);
    run (2000);
    test::savePicture (test::render (dial, 2.0f), "dial-full");
    EXPECT_TRUE (litAt (99.0f, Role::good));

    EXPECT_EQ (ScoreDial::colourForScore (70.0f), colour (Role::text));
    // 57.5 gets an equal mix of the two colours, while 70 is already plain text colour.
    EXPECT_EQ (ScoreDial::colourForScore (57.5f), colour (Role::alert).interpolatedWith (colour (Role::text), 0.5f));
}

TEST_F (Dial, TheHeardRowRepaintsEachSecondAndTurnsGoodAfterAMinute)
{
    const auto goodWidth = [this]
    { return test::findPixels (test::render (dial), dial.getHeardRow(), colour (Role::good)).bounds.getWidth(); };

    dial.setHeard (59.2f);
    window.takeRepaintedArea();
    // Still within second 59, so the row would read the same and must not repaint.
    dial.setHeard (59.9f);
    EXPECT_TRUE (window.takeRepaintedArea().isEmpty());
    EXPECT_EQ (goodWidth(), 0);

    dial.setHeard (60.0f);
    // Only the row itself may be repainted, not the dial around it.
    EXPECT_EQ (window.takeRepaintedArea().toString(), dial.getHeardRow().toString());
    EXPECT_NEAR (goodWidth(), dial.getHeardRow().getWidth(), 2);
}

TEST_F (Dial, TheFixLineIsALinkOnlyWhileItNamesATab)
{
    std::vector<TabId> opened;
    int resets = 0;
    dial.onTab = [&] (TabId tab) { opened.push_back (tab); };
    dial.onReset = [&] { ++resets; };
    const auto line = dial.getFixRow().getCentre().toFloat();

    dial.setFixFirst ("Fix first: SPACE", TabId::space, true);
    // Neither a click outside the line nor a drag that begins on it may open the tab. Only the
    // click that follows adds to the list, which is why one entry is expected.
    window.click ({ 50.0f, 58.0f });
    window.drag (line, line.translated (20.0f, 0.0f));
    window.click (line);
    EXPECT_TRUE (dial.getMouseCursor() == juce::MouseCursor::PointingHandCursor);

    // With no tab to open, the line loses its hand cursor and its click does nothing, though the
    // last argument is still true.
    dial.setFixFirst ("The only fix: this tab", {}, true);
    EXPECT_TRUE (dial.getMouseCursor() == juce::MouseCursor::NormalCursor);
    window.click (line);
    window.click (dial.getResetButton());

    EXPECT_EQ (opened, std::vector { TabId::space });
    EXPECT_EQ (resets, 1);
}
} // namespace
