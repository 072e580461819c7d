#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Covers the empty display until there is singing, and shows where the plug-in belongs in the vocal chain.
    The pointer goes through it to the display.
*/
class StartHint : public juce::Component
{
public:
    StartHint() { setInterceptsMouseClicks (false, false); }

    void setRaw (bool isRawMode);

    void paint (juce::Graphics&) override;

private:
    bool raw = false;
};
