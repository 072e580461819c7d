/*
 * Checks the space display with one phrase and one ending, whose tail is measured 100 ms after the
 * phrase stops. The fixture builds the level curve, addEnding() sets the ending, and
 * pointAfterPhrase() turns time and level into the spot where a dot or tip belongs. The tests
 * cover dot colour, tips, the growth of a new dot and the redrawing of the card; the corridor of
 * hit tails is tested by itself.
 */
#include "ui/displays/space/SpaceDisplay.h"
#include "ui/displays/DisplayFixture.h"

namespace
{
/** A phrase at -21 dB that ends two seconds ago; the top is then -18 dB. */
struct SpaceDisplayTest : test::DisplayFixture<SpaceDisplay>
{
    SpaceDisplayTest()
    {
        setHits (metricKeys::tail100, -18.0f, -8.0f);
        // 800 steps of 5 ms make 4 s. The first 400 hold the phrase; resize() keeps those and adds
        // 400 more at -50 dB, so the phrase ends in the middle.
        verdict.spaceTimes = stepTimes (800, 0.005);
        verdict.spaceLevelSeries.assign (400, -21.0f);
        verdict.spaceLevelSeries.resize (800, -50.0f);
        verdict.spaceMaxLevelDb = -21.0f;
    }

    void addEnding (float tailDb, bool inWindow)
    {
        // Replaces the list, so there is one ending at a time. It lies at step 400, where the
        // level drops.
        verdict.spaceEndings = { { 400, 398, -21.0f, 800, true, tailDb, inWindow, 7 } };
    }

    // The phrase ends at the centre of the plot, whose full width is 4000 ms. The upper half spans
    // 48 dB, from 3 dB over the phrase at the top to -45 at the centre line; -27 lies 30/48 of the
    // way down.
    juce::Point<float> pointAfterPhrase (float ms, float relativeDb) const
    {
        const auto plot = display.plotBounds();
        return { plot.getCentreX() + plot.getWidth() * ms / 4000.0f,
                 plot.getCentreY() - plot.getHeight() / 2.0f * (1.0f - (3.0f - relativeDb) / 48.0f) };
    }

    test::Pixels dots (Role role) { return pixelsOf (colour (role), display.plotBounds().toNearestInt()); }
};

TEST_F (SpaceDisplayTest, DotMarksTheTailAndIsRedOutOfRange)
{
    // 9 dB below the lower edge of the hit range, -18.
    addEnding (-27.0f, false);
    feed();

    const auto dot = pointAfterPhrase (100.0f, -27.0f);
    EXPECT_LT (dots (Role::alert).centre.getDistanceFrom (dot), 1.5f);
    EXPECT_EQ (tipAt (dot.x, dot.y), "!Tail: -27.0 dB, 100 ms after the phrase | 9.0 dB drier than the hits");

    const auto inCorridor = pointAfterPhrase (100.0f, -12.0f);
    EXPECT_EQ (tipAt (inCorridor.x, inCorridor.y),
               "Where hit tails ring out: -18 to -8 dB | 100 ms after the phrase - your tail belongs in here");

    // One second before the end, which is itself two seconds old: hence "3.0 s ago".
    const auto phrase = pointAfterPhrase (-1000.0f, -20.0f);
    EXPECT_EQ (tipAt (phrase.x, phrase.y), "A phrase, 3.0 s ago | When it ends, its tail turns blue and gets measured");

    addEnding (-12.0f, true);
    feed();
    EXPECT_EQ (dots (Role::alert).count, 0);
    // The same spot gave the corridor's tip before. Now the dot stands there and its own tip goes
    // first.
    EXPECT_EQ (tipAt (inCorridor.x, inCorridor.y),
               "Tail: -12.0 dB, 100 ms after the phrase | With the hits (-18 to -8 dB)");
}

TEST_F (SpaceDisplayTest, ANewEndingGrowsInOnceAndThenTheDisplayRests)
{
    // Fed once without an ending, so that the one added next counts as new.
    feed();
    addEnding (-27.0f, false);
    feed (1000.0);
    display.advance (1100.0);
    EXPECT_EQ (dots (Role::alert).count, 0);

    // Feeding the same ending again must not restart its growth: the dot has to be visible 390 ms
    // after it first arrived.
    feed (1200.0);
    display.advance (1390.0);
    EXPECT_GT (dots (Role::alert).count, 0);

    window->takeRepaintedArea();
    display.advance (1406.0);
    EXPECT_TRUE (window->takeRepaintedArea().isEmpty());
}

TEST_F (SpaceDisplayTest, CardIsRedrawnWhenItsEndingOrItsReferenceChanges)
{
    verdict.exampleFound = true;
    verdict.exampleDecayDb.fill (-4.0f);
    feed();
    EXPECT_GT (pixelsOf (colour (Role::alert), display.cardBounds().toNearestInt()).count, 30)
        << "wetter than the hits";

    feed();
    EXPECT_FALSE (display.ensureLayers (1.0f));

    // One changed value in the decay curve is enough to redraw the card.
    verdict.exampleDecayDb[100] = -30.0f;
    feed();
    EXPECT_TRUE (display.ensureLayers (1.0f));

    display.setTolerance (3.0f);
    EXPECT_TRUE (display.ensureLayers (1.0f));
}

TEST (TailCorridor, RunsFromThePhraseEndThroughTheMeasuredRangesAndEstimatesMissingOnes)
{
    const TailCorridor corridor ({ HitRange { true, true, -18.0f, -8.0f, -13.0f }, {}, {} });

    // At 0 ms both edges meet at -6. The measured range, -18 to -8, belongs to 100 ms, so 50 ms
    // lies halfway: (-6 - 18) / 2 = -12 and (-6 - 8) / 2 = -7. The later points have no measured
    // range and check the estimates.
    for (const auto [ms, low, high] : { std::array { 0.0f, -6.0f, -6.0f },
                                        { 50.0f, -12.0f, -7.0f },
                                        { 200.0f, -25.0f, -17.0f },
                                        { 1000.0f, -32.0f, -24.0f } })
    {
        EXPECT_FLOAT_EQ (corridor.at (ms).low, low) << ms;
        EXPECT_FLOAT_EQ (corridor.at (ms).high, high) << ms;
    }
}
} // namespace
