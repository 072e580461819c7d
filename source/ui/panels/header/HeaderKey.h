#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the lane menu's and the artist link's keys have in common. */
namespace headerKey
{
constexpr float captionGap = 8.0f;

/** Paints the key, and returns the room on its face for the texts and the chevron. */
juce::Rectangle<float> paintFace (juce::Graphics& g, juce::Rectangle<float> key, bool hovered, bool pressed);

/** Paints the caption at the left of the room, and takes it and the gap after it out of the room. */
void paintCaption (juce::Graphics& g, const juce::String& caption, juce::Rectangle<float>& room, bool hovered);

void paintChevron (juce::Graphics& g, juce::Point<float> centre, bool hovered, bool pressed);

/** A pressed key's chevron, and a hovered arrow. */
juce::Colour litColour();
} // namespace headerKey
