#pragma once

#include <juce_graphics/juce_graphics.h>

namespace picker
{
/** The side of the square that an icon is drawn in. */
constexpr float genreIconSize = 24.0f;

/** A line drawing, to be stroked, for "ALL" or a genre lane. Empty for any other key. */
juce::Path genreIcon (const juce::String& laneKey);
} // namespace picker
