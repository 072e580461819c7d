#pragma once

#include <juce_graphics/juce_graphics.h>

/** The small controls that the settings panel paints. */
namespace settingsControls
{
using Area = juce::Rectangle<float>;

/** A disc in that palette's own accent, ringed while it is chosen or hovered. */
void paintSwatch (juce::Graphics& g, juce::Point<float> centre, int palette, bool chosen, bool hovered);

/** The recess that a row of segments lies in. */
void paintSegmentGroup (juce::Graphics& g, Area group);

/** The slot is the segment's share of its group. */
void paintSegment (juce::Graphics& g, Area slot, const juce::String& label, bool chosen, bool hovered);

void paintSwitch (juce::Graphics& g, Area track, bool on);
} // namespace settingsControls
