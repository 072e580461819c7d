#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <mutex>

namespace diag
{
/** A timer on the message thread whose destructor waits for a tick that is under way. Some hosts destroy a plug-in on
    another thread, and a tick that writes to the log can take a while. */
class TickTimer final : private juce::Timer
{
public:
    explicit TickTimer (std::function<void()> onTick) : tick (std::move (onTick)) {}

    ~TickTimer() override
    {
        stopTimer();
        const std::scoped_lock waitForTick (ticking);
    }

    using Timer::startTimer;

private:
    void timerCallback() override
    {
        const std::scoped_lock lock (ticking);
        tick();
    }

    const std::function<void()> tick;
    std::mutex ticking;
};
} // namespace diag
