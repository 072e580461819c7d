#pragma once

#include <juce_events/juce_events.h>

/** A short animation on a timer that runs only while there is something to move. Message thread only. */
class Animation : private juce::Timer
{
public:
    static constexpr int tickMs = 16;

    /** Moves things on, given the time since start(), and says whether it needs another tick.
        It must not delete the animation.
    */
    using Step = std::function<bool (double elapsedMs)>;

    explicit Animation (Step stepToRun);
    ~Animation() override;

    /** From the beginning, also when it is already running. */
    void start();
    void stop();

    /** Gives every running animation of the process this many ticks, without waiting for them. */
    static void advanceAll (int ticks);

    /** Runs every animation of the process to its end, as a picture of the window needs. */
    static void finishAll();

private:
    void timerCallback() override;
    void advance (double gapMs);

    const Step step;
    double elapsedMs = 0.0, lastTickMs = 0.0;

    JUCE_DECLARE_NON_COPYABLE (Animation)
};
