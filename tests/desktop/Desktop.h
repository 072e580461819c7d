#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The user of a real desktop, played through xdotool. Run these tests with scripts/on-desktop, as CTest does:
    they take over the pointer and the keyboard.
*/
namespace desktop
{
/** Runs one xdotool command while this process goes on handling its messages. Returns what it printed. */
juce::String xdotool (const juce::String& arguments);

/** Makes a gesture until it has its effect. Once is not always enough: the focus moves in its own time, and the
    framework can leave an X event unread until the next one comes. */
bool repeatUntil (const std::function<void()>& gesture, const std::function<bool()>& hasItsEffect);

/** Waits for a visible window with this title, and returns its id. */
juce::String findWindow (const juce::String& titlePattern);

/** Has the window manager do what its close button does. */
void askToClose (const juce::String& window);

/** What the window has on the screen. */
juce::Image pictureOf (const juce::String& window);

/** Whether the dial of a window of the default size is lit in the colour of a good score: now, or before long. */
bool showsAGoodScore (const juce::String& window);
bool comesToShowAGoodScore (const juce::String& window);

/** Makes the plug-ins that are loaded from now on start as for a user who has had the tour. */
void skipTheTour();
} // namespace desktop
