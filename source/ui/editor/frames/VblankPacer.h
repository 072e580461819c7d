#pragma once

#include <array>
#include <optional>

/** Turns a display's vertical blanks into frame times: thinned to the wanted rate, and on a steady phase even when
    the message thread hears of them late. It is handed all times, in milliseconds. */
class VblankPacer
{
public:
    /** The frame time, or nothing when this blank is skipped. timestampMs is the display's own clock. */
    std::optional<double> onVblank (double timestampMs, double nowMs, double targetIntervalMs);

    /** Takes the phase from the next blank's arrival. */
    void restartPhase() { phaseMs = 0.0; }

    /** The median of the recent intervals; 0 until one has been measured. */
    double vblankPeriodMs() const { return periodMs; }

private:
    void measurePeriod (double timestampMs);
    void advancePhase (double nowMs, double period);

    std::array<float, 15> intervalsMs {};
    std::size_t intervalCount = 0;
    double lastTimestampMs = 0.0, periodMs = 0.0, phaseMs = 0.0;
    unsigned blankCount = 0;
};
