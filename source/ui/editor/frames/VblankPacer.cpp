/*
 * Each blank updates the measured period and moves a smoothed phase on; every nth blank returns
 * that phase as the frame time. The phase advances on skipped blanks too, so it stays in step.
 */
#include "ui/editor/frames/VblankPacer.h"

#include "grading/Statistics.h"

#include <algorithm>
#include <utility>

std::optional<double> VblankPacer::onVblank (double timestampMs, double nowMs, double targetIntervalMs)
{
    constexpr double usualPeriodMs = 1000.0 / 60.0;

    measurePeriod (timestampMs);
    const auto period = periodMs > 0.0 ? periodMs : usualPeriodMs;
    advancePhase (nowMs, period);

    // At 60 Hz a target of 33.3 ms gives 2, so every second blank makes a frame.
    const auto blanksPerFrame = (unsigned) std::max (std::round (targetIntervalMs / period), 1.0);
    return ++blankCount % blanksPerFrame == 0 ? std::optional (phaseMs) : std::nullopt;
}

void VblankPacer::measurePeriod (double timestampMs)
{
    constexpr double shortestMs = 2.0, longestMs = 50.0;

    // Exchanged before the check, so that after a pause the next interval is measured afresh.
    const auto previousMs = std::exchange (lastTimestampMs, timestampMs);
    const auto intervalMs = timestampMs - previousMs;

    if (! (previousMs > 0.0 && intervalMs > shortestMs && intervalMs < longestMs))
        return;

    intervalsMs[intervalCount++ % intervalsMs.size()] = (float) intervalMs;
    auto recent = intervalsMs;
    periodMs = statistics::percentileAt (std::span (recent).first (std::min (intervalCount, recent.size())), 0.5);
}

void VblankPacer::advancePhase (double nowMs, double period)
{
    constexpr double driftShare = 0.02, earliestPeriods = 2.0, latestPeriods = 1.5;

    const auto expectedMs = phaseMs + period;
    const auto lateMs = nowMs - expectedMs;

    // An arrival 10 ms late moves the phase by only 0.2 ms; one 40 ms late, at a period of 16 ms,
    // skips two whole periods.
    if (phaseMs <= 0.0 || lateMs < -earliestPeriods * period)
        phaseMs = nowMs;
    else if (lateMs > latestPeriods * period) // whole blanks were missed
        phaseMs = expectedMs + std::floor (lateMs / period) * period;
    else
        phaseMs = expectedMs + driftShare * lateMs;
}
