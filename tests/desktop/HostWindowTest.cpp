/*
 * Runs the host program as a separate process, waits for its window to show a good score, then
 * asks it to close and expects exit code 0.
 */
#include "desktop/Desktop.h"

#include <gtest/gtest.h>

TEST (HostOnADesktop, PlaysInItsWindowUntilThatIsClosed)
{
    ASSERT_FALSE (juce::Desktop::getInstance().isHeadless());
    desktop::skipTheTour();

    juce::ChildProcess host;
    ASSERT_TRUE (host.start (juce::StringArray { AURALYX_HOST_PROGRAM }));

    const auto window = desktop::findWindow ("^Auralyx");
    EXPECT_TRUE (desktop::comesToShowAGoodScore (window));

    // Killed on failure, so that no host lingers on the desktop for later tests.
    if (! desktop::repeatUntil ([&] { desktop::askToClose (window); }, [&] { return ! host.isRunning(); }))
    {
        host.kill();
        FAIL() << "The host did not end";
    }

    EXPECT_EQ (host.getExitCode(), 0u) << host.readAllProcessOutput();
}
