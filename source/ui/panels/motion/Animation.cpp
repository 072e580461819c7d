/*
 * Calls a step function with the time since start() until it returns false. Both the timer and
 * advanceAll() go through advance(), which adds up the time and stops a finished animation. The
 * list `running` is shared by the whole process and holds the animations between start() and
 * stop().
 */
#include "ui/panels/motion/Animation.h"

namespace
{
juce::Array<Animation*> running;
} // namespace

Animation::Animation (Step stepToRun) : step (std::move (stepToRun)) {}

Animation::~Animation()
{
    // Also takes the pointer out of `running`, which would otherwise outlive the object.
    stop();
}

void Animation::start()
{
    elapsedMs = 0.0;
    lastTickMs = juce::Time::getMillisecondCounterHiRes();
    running.addIfNotAlreadyThere (this);
    startTimer (tickMs);
}

void Animation::stop()
{
    stopTimer();
    running.removeFirstMatchingValue (this);
}

void Animation::advanceAll (int ticks)
{
    // Over a copy, since a step may start or stop any of them.
    for (int tick = 0; tick < ticks; ++tick)
        for (auto* animation : juce::Array<Animation*> (running))
            if (running.contains (animation))
                animation->advance (tickMs);
}

void Animation::finishAll()
{
    // Ends only if each step returns false at some time.
    while (! running.isEmpty())
        advanceAll (1);
}

void Animation::timerCallback()
{
    const auto nowMs = juce::Time::getMillisecondCounterHiRes();
    // The measured gap is used, not tickMs, so a late timer doesn't slow the motion.
    advance (nowMs - std::exchange (lastTickMs, nowMs));
}

void Animation::advance (double gapMs)
{
    elapsedMs += gapMs;

    if (! step (elapsedMs))
        stop();
}
