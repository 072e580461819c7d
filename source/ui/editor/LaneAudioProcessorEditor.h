#pragma once

#include "ui/editor/Controls.h"
#include "ui/editor/frames/FrameDriver.h"
#include "ui/editor/frames/FrameRatePolicy.h"
#include "ui/editor/frames/MeterBallistics.h"
#include "ui/editor/frames/Usage.h"
#include "ui/editor/layout/Case.h"
#include "ui/editor/layout/WindowSizer.h"
#include "ui/editor/popups/Popup.h"
#include "ui/editor/popups/Tour.h"
#include "ui/editor/results/DisplayFeeds.h"
#include "ui/look/CustomLookAndFeel.h"
#include "ui/panels/prompts/ModeNote.h"

/**
    The plug-in's window. It wires the controls to the processor, and on every frame brings them up to date with it;
    nothing is pushed from the analysis thread. The rules with a state of their own are in the classes it owns.

    Message thread only. The processor outlives it.
*/
class LaneAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    explicit LaneAudioProcessorEditor (LaneAudioProcessor&);
    ~LaneAudioProcessorEditor() override;

    /** Every change of tab goes through here. */
    void showTab (TabId);

    /** One frame, at a time on the high-resolution millisecond clock. */
    void onFrame (double nowMs);

    /** Leaves calling onFrame() to the caller, who can then run the window faster than real time.
        Returns the time to go on from. */
    double stopFrameClock()
    {
        frameDriver.reset();
        return frameMs;
    }

    Controls& getControls() { return controls; }
    const ResizeGrip& getGrip() const { return sizer.grip; }
    juce::CallOutBox* getPopup() const { return popup.getBox(); }
    TourOverlay* getTour() const { return tour.getOverlay(); }

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

private:
    // What the user does (EditorActions.cpp)
    void wireHeader();
    void wirePanel();
    void wirePrompts();
    void chooseLane (int index);
    void chooseMode (bool raw);
    void setArtistOverlay (const juce::String& key);
    void resetAnalysis();
    void showLanePicker();
    void showArtistPicker();
    void showSettings();

    // Keeping up with the processor and the settings
    TabId shownTab() const { return controls.tabBar.getSelected(); }
    void recompute (bool force);
    void pushShownTab();
    void syncHeader();
    void applySettings();
    void animateMeters();
    void paceFrames (double gapMs);
    void log (const juce::String& line) const;

    LaneAudioProcessor& plugin;
    CustomLookAndFeel lookAndFeel;
    Appearance appearance = Appearance::of (UiPrefs::get());
    float zoom = 1.0f;
    double frameMs = juce::Time::getMillisecondCounterHiRes();
    unsigned frameCounter = 0;

    Results results { plugin };
    Controls controls { plugin };
    DisplayFeeds feeds { controls, plugin, results };
    Case background;
    WindowSizer sizer { *this };
    Popup popup { *this };
    Tour tour { *this, controls, frameMs };

    ModeNote note { plugin.dismissedNotes };
    Usage usage { UiPrefs::get() };
    MeterBallistics meters;
    FrameRatePolicy frameRate;
    std::optional<FrameDriver> frameDriver; // last, so that no frame arrives while the rest is torn down

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LaneAudioProcessorEditor)
};
