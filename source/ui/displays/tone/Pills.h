#pragma once

#include <juce_graphics/juce_graphics.h>

/** A name tag at the right end of a curve. */
struct Pill
{
    juce::String text;
    juce::Colour colour;
    float y;
    bool highlighted = false;
};

/** Draws the pills up to `right`, each as near to its y as it can be without covering another or the axis labels. */
void paintPills (juce::Graphics&, std::vector<Pill>, float right, juce::Rectangle<float> area);
