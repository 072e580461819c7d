#pragma once

#include "grading/RollingStats.h"

/** Moves the vazar's two live levels like the needles of a meter. It is handed the time. */
class MeterBallistics
{
public:
    static constexpr float silenceDb = -120.0f;

    /** readingCount changes with each new reading; a reading that stays for long is stale, and the meters fall. */
    void animateMeters (double nowMs, const RollingStats::ShortTermLevels&, int readingCount);

    float peakDb = silenceDb, loudnessDb = silenceDb;

private:
    int readingSeen = 0;
    double lastReadingMs = 0.0, lastStepMs = 0.0;
};
