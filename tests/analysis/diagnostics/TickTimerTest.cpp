/*
 * Destroys a TickTimer from a second thread while its callback is running, and checks that the
 * destructor waits for the callback to return.
 */
#include "analysis/diagnostics/TickTimer.h"

#include <gtest/gtest.h>

#include <thread>

TEST (TickTimer, IsNotDestroyedInTheMiddleOfATick)
{
    juce::WaitableEvent tickBegan, destroyed (true);
    auto ticked = false, destroyedDuringTick = false;

    auto timer = std::make_unique<diag::TickTimer> (
        [&]
        {
            ticked = true;
            tickBegan.signal();
            // Times out and gives false if the destructor is waiting as it should; an early return
            // would signal the event within the 50 ms.
            destroyedDuringTick = destroyed.wait (50.0); // a slow disk
        });

    timer->startTimer (200);

    std::thread host (
        [&]
        {
            tickBegan.wait();
            timer.reset();
            destroyed.signal();
        });

    while (! ticked)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    host.join();
    EXPECT_FALSE (destroyedDuringTick);
}
