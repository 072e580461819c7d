/*
 * Chooses between full and half rate from two independent signs, slow painting and late frames,
 * either of which is enough to halve it. Each frame passes through addFrame(), which also feeds a
 * tally that is logged about every 30 seconds.
 */
#include "ui/editor/frames/FrameRatePolicy.h"

#include "grading/NumberText.h"

namespace
{
/** After a gap like this the window was hidden or the host stalled, which says nothing of its usual load. */
constexpr double interruptionMs = 2000.0;
} // namespace

void FrameRatePolicy::addFrame (const Frame& frame)
{
    constexpr float heavyPaintMs = 8.0f, lightPaintMs = 4.0f;

    // At full rate on a 60 Hz display, a gap above roughly 33 ms is late. A slower display raises
    // the limit, so its own period is not held against the host.
    const auto late = frame.gapMs > 2.0 * std::max (1000.0 / framesPerSecond(), frame.vblankPeriodMs);
    count (frame, late);

    // Two thresholds prevent flicker between rates: 9 ms turns heavy on, 6 ms keeps it, and 3 ms
    // turns it off.
    heavy = frame.paintMs > heavyPaintMs || (heavy && frame.paintMs >= lightPaintMs);

    if (frame.gapMs > 0.0 && frame.gapMs < interruptionMs)
        followHostLoad (frame.nowMs, late);
}

void FrameRatePolicy::count (const Frame& frame, bool late)
{
    constexpr double reportEveryMs = 30000.0;

    // An interruption discards the unfinished tally, so hidden time does not lower the reported
    // rate.
    if (frame.gapMs > interruptionMs || tally.startMs <= 0.0)
    {
        tally = { frame.nowMs };
        return;
    }

    ++tally.frames;
    tally.lateFrames += late ? 1 : 0;
    tally.paintMs += frame.paintMs;
    tally.worstGapMs = std::max (tally.worstGapMs, frame.gapMs);

    if (frame.nowMs - tally.startMs >= reportEveryMs)
    {
        log (tallyLine (frame));
        tally = { frame.nowMs };
    }
}

void FrameRatePolicy::followHostLoad (double nowMs, bool late)
{
    constexpr float smoothing = 0.03f, busyShare = 0.12f, calmShare = 0.03f;
    constexpr double calmForMs = 10000.0;

    // A running average in which each frame weighs 3%. From 0, five late frames in a row give
    // about 14% and pass the busy limit.
    lateShare += smoothing * ((late ? 1.0f : 0.0f) - lateShare);

    // Calm must last without a break: a single frame with the share at 3% or more starts the ten
    // seconds over.
    if (lateShare >= calmShare)
        calmSinceMs.reset();
    else if (! calmSinceMs)
        calmSinceMs = nowMs;

    if (! busy && lateShare > busyShare)
    {
        busy = true;
        log ("window: the host is busy (" + numbers::whole (lateShare * 100.0f)
             + "% of frames late) - 30 fps until it calms down");
    }
    else if (busy && calmSinceMs && nowMs - *calmSinceMs > calmForMs)
    {
        busy = false;
        log ("window: the host is calm again - back to 60 fps");
    }
}

// Divides by the frames and the seconds, which count() ensures are above zero before calling.
juce::String FrameRatePolicy::tallyLine (const Frame& frame) const
{
    const auto seconds = (frame.nowMs - tally.startMs) / 1000.0;

    juce::String line;
    line << "window " << tabs::logName (frame.tab) << ": " << tally.frames << " frames in "
         << numbers::general (seconds) << " s (" << numbers::general (tally.frames / seconds) << " fps, cap "
         << numbers::general (framesPerSecond()) << ", refresh " << numbers::fixed (frame.vblankPeriodMs, 1) << " ms), "
         << tally.lateFrames << " late (over twice the frame time), worst gap " << numbers::general (tally.worstGapMs)
         << " ms, paint " << numbers::fixed (tally.paintMs / tally.frames, 1) << " ms a frame, "
         << frame.window.getWidth() << "x" << frame.window.getHeight();
    return line;
}
