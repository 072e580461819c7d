#pragma once

#include "ui/look/CustomLookAndFeel.h"

// Measuring and drawing single lines of text, and the text styles of the header.

/** The interface font at a height. */
juce::Font regularFont (float height);
juce::Font boldFont (float height);

float textWidth (const juce::Font& font, const juce::String& text);

/** One line, cut off without an ellipsis where it doesn't fit. */
void drawLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box, const juce::Font& font,
                juce::Colour ink, juce::Justification justification = juce::Justification::centredLeft);

/** One line, squeezed down to the given share of its width before it is cut with an ellipsis. */
void drawFittedLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box, const juce::Font& font,
                      juce::Colour ink, float minimumScale,
                      juce::Justification justification = juce::Justification::centredLeft);

juce::String rightArrow();

/** The text with an arrow after it, which says that a click leads somewhere. */
juce::String withLinkArrow (const juce::String& text);

/** "COMPARE TO", "ARTIST". */
juce::Font captionFont();

/** The lane's or artist's name beside a caption, and the promotion card's key. */
juce::Font valueFont();

struct HeaderColours
{
    juce::Colour caption, value, chevron;
};

HeaderColours headerColours (bool hovered);
