#pragma once

#include <juce_graphics/juce_graphics.h>

/** The share of clipped samples, in a display's top right corner: under the legend when there is one. */
void paintClipBadge (juce::Graphics&, juce::Rectangle<float> display, float clipPercent);
