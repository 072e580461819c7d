#pragma once

namespace lane
{
/** The time at the live edge of a scrolling display. Results arrive in steps; this runs smoothly a little behind
    them, and glides onto the last one when they stop. The caller hands in the wall time, in milliseconds.
*/
struct ScrollClock
{
    static constexpr double longAgoMs = -1.0e9;

    double target = 0.0; ///< the newest data time, in seconds
    double shown = 0.0;  ///< the time at the live edge, in seconds
    double rate = 1.0;   ///< 1 is real time
    double lastFrameMs = 0.0;
    double lastArrivalMs = longAgoMs;
    bool running = false;
};

/** Data up to this time has arrived. The clock starts afresh if the time went back or leapt ahead. */
void retargetClock (ScrollClock& clock, double seconds, double nowMs);

/** Starts afresh: trailing the data when live, at rest on it otherwise. */
void resetClock (ScrollClock& clock, double seconds, double nowMs, bool live);

/** Call once per frame. True when the shown time moved. */
bool frameStep (ScrollClock& clock, double nowMs);
} // namespace lane
