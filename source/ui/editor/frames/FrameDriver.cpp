/*
 * Calls onFrame() from the vertical blank, thinned by the pacer to targetIntervalMs. A watchdog
 * timer takes over after 200 ms without a blank and then supplies the frames itself.
 */
#include "ui/editor/frames/FrameDriver.h"

namespace
{
constexpr int watchdogMs = 100, fallbackFrameMs = 16;
constexpr double longestSilenceMs = 200.0;
} // namespace

FrameDriver::FrameDriver (juce::Component& window, std::function<void (double)> frameCallback, double framesPerSecond)
    : targetIntervalMs (1000.0 / framesPerSecond),
      onFrame (std::move (frameCallback)),
      attachment (&window, [this] (double timestampSeconds) { onVblank (timestampSeconds); })
{
    startTimer (watchdogMs);
}

void FrameDriver::onVblank (double timestampSeconds)
{
    lastVblankMs = juce::Time::getMillisecondCounterHiRes();

    // The first blank after a silence ends the fallback: the timer slows to a watchdog again and
    // the pacer starts a new phase.
    if (std::exchange (inFallback, false))
    {
        startTimer (watchdogMs);
        pacer.restartPhase();
    }

    if (const auto frameMs = pacer.onVblank (timestampSeconds * 1000.0, lastVblankMs, targetIntervalMs))
        onFrame (*frameMs);
}

void FrameDriver::timerCallback()
{
    const auto nowMs = juce::Time::getMillisecondCounterHiRes();

    if (nowMs - lastVblankMs < longestSilenceMs)
        return;

    // Restarts the timer only on entering the fallback, not on every tick.
    if (! std::exchange (inFallback, true))
        startTimer (fallbackFrameMs);

    onFrame (nowMs);
}
