#pragma once

#include "ui/panels/popup/HotspotPanel.h"

/** The pop-up behind the gear: palette, averaging time, text size, four switches, and links to the tour and the review
    page. It sizes itself, and saves each change to UiPrefs at once; applying it to the window is up to onChange.
    Message thread only.
*/
class SettingsPanel : public HotspotPanel
{
public:
    SettingsPanel();
    ~SettingsPanel() override;

    void paint (juce::Graphics&) override;

    /** The "Average" row's choice: 0, 1 or 2 for 1.5, 4 or 8 seconds. It belongs to the instance and not to UiPrefs, so
        whoever opens the panel sets it.
    */
    int average = 1;

    std::function<void (int)> onAverage;

    /** After a change has been saved to UiPrefs. */
    std::function<void()> onChange;

    /** Either link also dismisses the call-out box around the panel. */
    std::function<void()> onTour, onRate;

    /** From the destructor, however the pop-up was closed. */
    std::function<void()> onClosed;

private:
    void hoverMoved (Area from, Area to) override;

    template <typename Value>
    void changePreference (Value& preference, Value value);
    void chooseAverage (int choice);
    void followLink (const std::function<void()>& action);

    void paintColourRow (juce::Graphics&) const;
    void paintOptionRows (juce::Graphics&) const;
    void paintToggleRows (juce::Graphics&) const;
    void paintLink (juce::Graphics&, Area bounds, const juce::String& text, juce::Justification) const;
};
