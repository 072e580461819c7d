#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

struct LegendItem
{
    juce::Colour colour;
    const char* text;
};

/** Draws the items right to left from a display's top right corner, unless the user switched legends off. */
void paintLegend (juce::Graphics&, juce::Rectangle<float> display, const std::vector<LegendItem>& items);
