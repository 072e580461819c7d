#pragma once

#include <cmath>
#include <limits>

/** Tells whether the analysis is running, from whether its time keeps moving. It is handed the wall time. */
class Liveness
{
public:
    /** A time that went back, after RESET or a change of sample rate, is a fresh start and counts as moving. */
    void note (double analysedSeconds, double nowMs)
    {
        if (std::abs (analysedSeconds - seenSeconds) > sameTimeSeconds)
        {
            seenSeconds = analysedSeconds;
            movedAtMs = nowMs;
        }
    }

    bool isLive (double nowMs) const { return nowMs - movedAtMs < longestPauseMs; }

private:
    static constexpr double longestPauseMs = 400.0, sameTimeSeconds = 1.0e-6;

    double seenSeconds = -1.0;
    double movedAtMs = std::numeric_limits<double>::lowest();
};
