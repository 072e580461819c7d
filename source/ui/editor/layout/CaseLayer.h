#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Lies over the displays, to round the corners of the well they sit in and draw its rim. It takes no clicks. */
class CaseLayer : public juce::Component
{
public:
    CaseLayer() { setInterceptsMouseClicks (false, false); }

    void setWell (juce::Rectangle<int> newWell);
    void paint (juce::Graphics&) override;

private:
    juce::Rectangle<float> well;
};

/** Fills the four slivers that make a rectangle's corners look rounded. */
void paintCorners (juce::Graphics&, juce::Rectangle<float> area, float radius, juce::Colour);
