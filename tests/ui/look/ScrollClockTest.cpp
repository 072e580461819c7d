/*
 * Drives the scroll clock by hand, with data times in seconds and frame times in milliseconds, so
 * no real time passes. Each test resets a clock, may retarget it to newer data, steps it frame by
 * frame and checks the time shown.
 */
#include "ui/look/ScrollClock.h"
#include "ui/look/PaintTimer.h"

#include <gtest/gtest.h>

namespace
{
TEST (ScrollClock, RunsEvenlyBehindSteppedDataAndComesToRestOnIt)
{
    lane::ScrollClock clock;
    lane::resetClock (clock, 1.0, 0.0, true);
    int ms = 0;

    for (ms = 20; ms <= 5000; ms += 20)
    {
        // Data arrives on every fifth frame in steps of 0.1 s, yet each 20 ms frame must move the
        // shown time by about 0.02 s.
        if (ms % 100 == 0)
            lane::retargetClock (clock, 1.0 + ms / 1000.0, ms);

        const auto before = clock.shown;
        ASSERT_TRUE (lane::frameStep (clock, ms));
        ASSERT_NEAR (clock.shown - before, 0.02, 0.002) << ms;
    }

    EXPECT_NEAR (clock.target - clock.shown, 0.18, 0.06);

    for (; ms < 9000; ms += 20)
        lane::frameStep (clock, ms);

    EXPECT_NEAR (clock.shown, 6.0, 1.0e-4);
    EXPECT_FALSE (lane::frameStep (clock, ms));
}

TEST (ScrollClock, StartsAfreshOnlyWhenTheTimeGoesBackOrLeaps)
{
    // A fresh start shows the new time less 0.18 s, but not below zero: 10.7 gives 10.52 and 0.1
    // gives 0. Half a microsecond back or half a second forward leaves 10.0 alone.
    const std::pair<double, double> newTimeAndShown[] = {
        { 10.0 - 0.5e-6, 10.0 }, { 10.5, 10.0 }, { 9.998, 9.818 }, { 10.7, 10.52 }, { 0.1, 0.0 }
    };

    for (const auto& [time, shown] : newTimeAndShown)
    {
        lane::ScrollClock clock;
        lane::resetClock (clock, 10.0, 0.0, false);
        lane::retargetClock (clock, time, 100.0);
        EXPECT_NEAR (clock.shown, shown, 1.0e-9) << time;
    }
}

TEST (ScrollClock, DoesNotJumpAfterAStall)
{
    lane::ScrollClock clock;
    lane::resetClock (clock, 1.0, 0.0, true);
    lane::frameStep (clock, 250.0);
    // From a start 0.18 s behind, at 0.82, the 250 ms gap moves the clock by just 0.1 s.
    EXPECT_NEAR (clock.shown, 0.92, 1.0e-9);
}

TEST (PaintTimer, OneStallBarelyMovesTheAverage)
{
    EXPECT_FLOAT_EQ (lane::PaintTimer::folded (1.0f, 2.0f), 1.1f);
    // A new value weighs a tenth, and 500 counts no more than 5 would: 1 + 0.1 * (5 - 1) = 1.4.
    EXPECT_FLOAT_EQ (lane::PaintTimer::folded (1.0f, 500.0f), 1.4f);
}
} // namespace
