#pragma once

#include <juce_graphics/juce_graphics.h>

/** How the window's size and the user's text size set the scale from logical units to window pixels. */
namespace sizing
{
/** A larger window shows its controls somewhat larger, and gives the rest of the room to the displays. Larger text
    zooms further, but never so far that the smallest layout would no longer fit. */
float zoomFor (juce::Rectangle<int> window, int textSize);

/** The window, grown if need be so that this text size has its full effect. */
juce::Rectangle<int> withRoomForText (juce::Rectangle<int> window, int textSize);

/** The window at so many percent of its standard size, and the percentage that a window is at. */
juce::Rectangle<int> atPercent (juce::Rectangle<int> window, int percent);
int percentOf (juce::Rectangle<int> window);
} // namespace sizing
