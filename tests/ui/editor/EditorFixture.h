#pragma once

#include "playback/Offline.h"
#include "playback/SteppedWindow.h"
#include "support/OpenedLinks.h"
#include "support/Pictures.h"
#include "support/signals/Song.h"
#include "support/Window.h"

#include <gmock/gmock.h>

namespace test
{
/** The framework's menus need a screen to fit on. Where there is none, this adds one for a while. */
class PretendScreen
{
public:
    PretendScreen()
    {
        juce::Displays::Display screen {};
        screen.isMain = true;
        screen.totalArea = screen.userArea = { 4000, 3000 };
        screen.scale = 1.0;

        if (needed)
            screens.add (screen);
    }

    ~PretendScreen()
    {
        if (needed)
            screens.clear();
    }

private:
    juce::Array<juce::Displays::Display>& screens =
        const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays()).displays;
    const bool needed = screens.isEmpty();
};

/** A processor, and its real window with a user at the mouse and keys. The user has had the tour. */
class EditorFixture : public testing::Test
{
protected:
    EditorFixture()
    {
        UiPrefs::settingsFile().deleteFile();
        UiPrefs::get() = UiPrefs();
        UiPrefs::get().tourDone = true;
        takeOpenedLinks();
    }

    ~EditorFixture() override
    {
        close();
        setActivePalette (0);
    }

    void open()
    {
        close();
        stepped.emplace (processor);
        user.emplace (stepped->editor);
    }

    void close()
    {
        user.reset();
        stepped.reset();
    }

    /** Plays a take; an open window follows it. */
    void play (const playback::Take& take)
    {
        playback::playOffline (processor, take);

        if (stepped)
            run();
    }

    /** By default long enough for the header to follow the processor. */
    void run (double milliseconds = 80.0)
    {
        stepped->run (milliseconds);
        Animation::finishAll();
    }

    /** Lets the analysis catch up with a changed setting. */
    void regrade()
    {
        processor.finishAnalysis();
        run();
    }

    LaneAudioProcessorEditor& editor() { return stepped->editor; }
    Controls& controls() { return editor().getControls(); }

    /** A point of a control, as shares of its width and height. */
    Window::Point within (const juce::Component& control, float x, float y = 0.5f)
    {
        return user->pointIn (control, control.getLocalBounds().toFloat().getRelativePoint (x, y));
    }

    Window::Point centreOf (const juce::Component& control, juce::Rectangle<int> area)
    {
        return user->pointIn (control, area.toFloat().getCentre());
    }

    /** The panel inside the open call-out box. */
    juce::Component& popupPanel() { return *editor().getPopup()->getChildComponent (0)->getChildComponent (0); }

    bool popupCloses()
    {
        return runMessagesUntil ([this] { return editor().getPopup() == nullptr; });
    }

    /** Kept for a person to look at when AURALYX_PICTURES is set. */
    juce::Image picture (const juce::String& name, float scale = 1.0f)
    {
        const auto image = stepped->settledPicture (scale);
        savePicture (image, name);
        return image;
    }

    const PretendScreen screen;
    LaneAudioProcessor processor;
    std::optional<playback::SteppedWindow> stepped;
    std::optional<Window> user;
};
} // namespace test
