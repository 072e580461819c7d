/*
 * Drives a real desktop for the tests by running xdotool and looking at the pixels that a window
 * shows. The waits keep this process's message loop turning, because the windows under test may
 * live in it and could not react otherwise. An unanswered command or a window that is not found
 * throws, while a gesture without effect returns false.
 */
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
        process.kill();
        throw std::runtime_error ("No answer from xdotool " + arguments.toStdString());
    }

    return process.readAllProcessOutput().trim();
}

bool repeatUntil (const std::function<void()>& gesture, const std::function<bool()>& hasItsEffect)
{
    // Up to 100 s of pauses, besides the time that the gestures take.
    constexpr int mostTries = 500, pauseMs = 200;

    for (int tries = 0; tries < mostTries && ! hasItsEffect(); ++tries)
    {
        gesture();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (pauseMs);
    }

    // Asks once more, since the last gesture may have worked during the last pause.
    return hasItsEffect();
}

juce::String findWindow (const juce::String& titlePattern)
{
    constexpr int mostSearches = 20;

    // A search is cut short by any window that closes meanwhile.
    for (int search = 0; search < mostSearches; ++search)
        if (const auto id = xdotool ("search --sync --onlyvisible --limit 1 --name " + titlePattern);
            id.getLargeIntValue() > 0)
            return id;

    throw std::runtime_error ("There is no window called " + titlePattern.toStdString());
}

bool showsAGoodScore (const juce::String& window)
{
    const juce::Rectangle dial (665, 505, 78, 72);
    constexpr int pixelsOfALitArc = 100;

    // The picture is saved under the running test's name, so a later call in that test uses the
    // same name.
    const auto picture = pictureOf (window);
    test::savePicture (picture, testing::UnitTest::GetInstance()->current_test_info()->name());
    return test::findPixels (picture, dial, colour (Role::good), 25).count >= pixelsOfALitArc;
}

bool comesToShowAGoodScore (const juce::String& window)
{
    return repeatUntil ([] {}, [&] { return showsAGoodScore (window); });
}

void skipTheTour()
{
    // This comes before the preferences are saved, so that they land in the folder the bundle
    // reads.
    userFolder::redirect ({}); // to where the bundle looks, which is in the test's throwaway home too

    UiPrefs prefs;
    prefs.tourDone = true;
    prefs.save();
}
} // namespace desktop
