#pragma once

#include <atomic>
#include <thread>

namespace test
{
/** Repeats an action on a thread of its own, from construction until destruction. */
class Meanwhile
{
public:
    template <typename Action>
    explicit Meanwhile (Action action)
        : thread (
            [this, action]() mutable
            {
                for (; running; std::this_thread::yield())
                {
                    action();
                    ++turns;
                }
            })
    {
    }

    ~Meanwhile()
    {
        running = false;
        thread.join();
    }

    int turnsDone() const { return turns; }

private:
    std::atomic<bool> running { true };
    std::atomic<int> turns { 0 };
    std::thread thread;
};
} // namespace test
