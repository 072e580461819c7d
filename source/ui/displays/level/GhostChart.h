#pragma once

#include <juce_graphics/juce_graphics.h>

/** A blurred picture of the masking chart, which hints at what a beat on the sidechain would show. */
void paintGhostChart (juce::Graphics&, juce::Rectangle<float> area, float scale);
