/*
 * Moves two levels towards the latest reading on each call: the peak jumps up and falls at a
 * steady rate, the loudness eases both ways. Without a current reading both head for silence.
 */
#include "ui/editor/frames/MeterBallistics.h"

#include "ui/look/Change.h"
#include "ui/look/Easing.h"

void MeterBallistics::animateMeters (double nowMs, const RollingStats::ShortTermLevels& levels, int readingCount)
{
    constexpr double longestStepSeconds = 0.2, staleMs = 300.0, riseSeconds = 0.048, fallSeconds = 0.116;
    constexpr float peakFallDbPerSecond = 20.0f;

    const auto seconds = easing::takeStep (lastStepMs, nowMs, longestStepSeconds);

    if (assignIfChanged (readingSeen, readingCount))
        lastReadingMs = nowMs;

    const auto current = levels.valid && nowMs - lastReadingMs < staleMs;
    const auto peakTargetDb = current ? levels.peakDb : silenceDb;
    const auto loudnessTargetDb = current ? levels.loudness : silenceDb;

    // Over a step of 0.05 s the peak can fall by 1 dB; a louder target wins at once.
    peakDb = std::max (peakTargetDb, peakDb - peakFallDbPerSecond * (float) seconds);
    loudnessDb = easing::toward (loudnessDb, loudnessTargetDb, seconds,
                                 loudnessTargetDb > loudnessDb ? riseSeconds : fallSeconds);
}
