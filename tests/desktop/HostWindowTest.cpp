#include "desktop/Desktop.h"
#include "support/Window.h"

#include <gtest/gtest.h>

TEST (HostOnADesktop, PlaysInItsWindowUntilThatIsClosed)
{
    ASSERT_FALSE (juce::Desktop::getInstance().isHeadless());
    desktop::skipTheTour();

    juce::ChildProcess host;
    ASSERT_TRUE (host.start (juce::StringArray { AURALYX_HOST_PROGRAM }));

    const auto window = desktop::findWindow ("^Auralyx");
    EXPECT_TRUE (desktop::comesToShowAGoodScore (window));

    desktop::askToClose (window);
    EXPECT_TRUE (test::runMessagesUntil ([&] { return ! host.isRunning(); }) || ! host.kill());
    EXPECT_EQ (host.getExitCode(), 0u) << host.readAllProcessOutput();
}
