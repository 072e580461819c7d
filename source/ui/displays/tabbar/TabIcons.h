#pragma once

#include "grading/TabId.h"

#include <juce_graphics/juce_graphics.h>

/** The small glyph before a tab's name. */
void drawTabIcon (juce::Graphics& g, TabId tab, juce::Rectangle<float> box, juce::Colour ink);
