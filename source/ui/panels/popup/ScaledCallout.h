#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The content of a juce::CallOutBox: a panel drawn at the window's zoom. The box itself stays unscaled, so its frame
    and arrow are in window pixels. Message thread only.
*/
class ScaledCallout : public juce::Component
{
public:
    /** The panel keeps its own size, in logical units, and may change it later. */
    ScaledCallout (std::unique_ptr<juce::Component> panel, float zoom);

    void childBoundsChanged (juce::Component*) override;

private:
    void fitContent();

    const std::unique_ptr<juce::Component> content;
    const float scale;
};

/** Closes the call-out box around the panel, if there is one. The panel is deleted later, from the message loop. */
void dismissCallout (const juce::Component& panel);
