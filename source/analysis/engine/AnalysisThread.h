#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Repeats a service pass from construction to destruction, resting briefly in between. It polls, because waking
    it would cost the audio thread a system call. */
class AnalysisThread final : private juce::Thread
{
public:
    /** The pass returns true if it found work. */
    explicit AnalysisThread (std::function<bool()> pass);
    ~AnalysisThread() override;

    using Thread::isThreadRunning;

private:
    void run() override;

    const std::function<bool()> servicePass;
};
