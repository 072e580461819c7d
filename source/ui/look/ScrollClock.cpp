/*
 * Moves a displayed time smoothly after data that arrives in steps. retargetClock records each new
 * data time, and frameStep then eases the speed and advances the shown time, never past the
 * target. Both work on the caller's ScrollClock; nothing is kept here.
 */
#include "ui/look/ScrollClock.h"

#include "ui/look/Easing.h"

#include <algorithm>

namespace lane
{
namespace
{
constexpr double trailSeconds = 0.18; // more than the gap between two results, so the edge never waits for one
constexpr double leapSeconds = 0.6;
constexpr double sameTimeSeconds = 1.0e-6;
constexpr double flowingMs = 400.0;
constexpr double slowestRate = 0.8, fastestRate = 1.3; // while results flow
constexpr double catchUpPerSecond = 0.8, glidePerSecond = 5.0, rateChangePerSecond = 5.0;
constexpr double smallestMoveSeconds = 1.0e-7;

void seat (ScrollClock& clock, double shown, double rate)
{
    clock.running = true;
    clock.shown = std::max (0.0, shown);
    clock.rate = rate;
}

// While results flow, the rate is 1 at exactly trailSeconds behind, and 0.1 s of extra lag makes
// it 1.08. Afterwards it is 1 until 0.2 s remain, then falls to 0 at the target.
double desiredRate (const ScrollClock& clock, double nowMs)
{
    if (nowMs - clock.lastArrivalMs < flowingMs)
        return std::clamp ((clock.target - trailSeconds - clock.shown) * catchUpPerSecond + 1.0, slowestRate,
                           fastestRate);

    return std::clamp ((clock.target - clock.shown) * glidePerSecond, 0.0, 1.0);
}
} // namespace

void retargetClock (ScrollClock& clock, double seconds, double nowMs)
{
    // This must compare with the old target, so it comes before the assignment below.
    if (! clock.running || seconds < clock.target - sameTimeSeconds || seconds - clock.shown > leapSeconds)
        seat (clock, seconds - trailSeconds, 1.0);

    // A repeated time is no arrival, so the glide can begin although calls continue.
    if (seconds > clock.target + sameTimeSeconds)
        clock.lastArrivalMs = nowMs;

    clock.target = seconds;
}

void resetClock (ScrollClock& clock, double seconds, double nowMs, bool live)
{
    seat (clock, live ? seconds - trailSeconds : seconds, live ? 1.0 : 0.0);
    clock.target = seconds;
    clock.lastFrameMs = nowMs;
    clock.lastArrivalMs = live ? nowMs : ScrollClock::longAgoMs;
}

bool frameStep (ScrollClock& clock, double nowMs)
{
    const auto dt = easing::takeStep (clock.lastFrameMs, nowMs);

    if (! clock.running)
        return false;

    // The cap at 1 keeps a long frame from overshooting the desired rate.
    clock.rate += (desiredRate (clock, nowMs) - clock.rate) * std::min (1.0, rateChangePerSecond * dt);

    const auto before = clock.shown;
    clock.shown = std::min (before + clock.rate * dt, clock.target);
    return clock.shown > before + smallestMoveSeconds;
}
} // namespace lane
