#include "desktop/Desktop.h"

#include "analysis/UserFolder.h"
#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/look/Palette.h"
#include "ui/look/UiPrefs.h"

#include <gtest/gtest.h>

namespace desktop
{
juce::String xdotool (const juce::String& arguments)
{
    juce::ChildProcess process;
    EXPECT_TRUE (process.start ("xdotool " + arguments));

    if (! test::runMessagesUntil ([&] { return ! process.isRunning(); }))
    {
        ADD_FAILURE() << "No answer from xdotool " << arguments;
        process.kill();
    }

    return process.readAllProcessOutput().trim();
}

juce::String findWindow (const juce::String& titlePattern)
{
    return xdotool ("search --sync --onlyvisible --limit 1 --name " + titlePattern);
}

bool showsAGoodScore (const juce::String& window)
{
    const juce::Rectangle dial (665, 505, 78, 72);
    constexpr int pixelsOfALitArc = 100;

    const auto picture = pictureOf (window);
    test::savePicture (picture, testing::UnitTest::GetInstance()->current_test_info()->name());
    return test::findPixels (picture, dial, colour (Role::good), 25).count >= pixelsOfALitArc;
}

bool comesToShowAGoodScore (const juce::String& window)
{
    constexpr int mostLooks = 600, pauseMs = 200;

    for (int look = 0; look < mostLooks && ! showsAGoodScore (window); ++look)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (pauseMs);

    return showsAGoodScore (window);
}

void skipTheTour()
{
    userFolder::redirect ({}); // to where the bundle looks, which is in the test's throwaway home too

    UiPrefs prefs;
    prefs.tourDone = true;
    prefs.save();
}
} // namespace desktop
