#pragma once

#include "grading/TabId.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The line above the promotion card. It explains what is under the pointer; otherwise it shows a tip if there is
    one, and the product's name and version if not. */
class HelpRow : public juce::Component
{
public:
    HelpRow() { setInterceptsMouseClicks (false, false); }

    void setHoverText (const juce::String&);
    void setTip (const juce::String&);

    /** What it shows now. */
    juce::String getText() const;

    void paint (juce::Graphics&) override;

private:
    juce::String hoverText, tip;
};

/** Where the plug-in belongs in the chain for this tab and grading mode. */
const char* placementTip (TabId, bool rawMode, bool hasBeat);
