#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look that the mode toast, the rating card and the tour's card share. */
namespace prompt
{
/** The slim card that fills a component, but for the room that its shadow needs. */
juce::Rectangle<float> cardArea (const juce::Component& component);

/** That card, with its accent bar, and its two lines of text, which end at textRight. */
void paintCard (juce::Graphics& g, juce::Rectangle<float> card, const juce::String& title, const juce::String& body,
                float textRight);

/** The answer that is offered first, on a raised button. */
void paintButton (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& text, float fontHeight,
                  bool hovered);

/** The way out, as plain text. */
void paintQuietButton (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& text, float fontHeight,
                       bool hovered);
} // namespace prompt
