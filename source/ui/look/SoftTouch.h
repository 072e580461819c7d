#pragma once

#include <juce_graphics/juce_graphics.h>

/** The window's soft surfaces, raised or recessed, in the active palette. They leave g's clip as they found it, but
    not its colour. Message thread only.
*/
namespace softtouch
{
/** 128 x 128 pixels of faint film grain, the same on every run. */
const juce::Image& grainTile();

/** Grain that keeps flat colours from banding, one tile pixel to a physical pixel. The clip may be null. */
void paintGrain (juce::Graphics& g, juce::Rectangle<float> area, const juce::Path* clip, float opacity);

/** A raised card with shadow, grain, outline and a sheen along the top. */
void paintCard (juce::Graphics& g, juce::Rectangle<float> area, float radius);

/** A raised key cap; brighter when lit. */
void paintKey (juce::Graphics& g, juce::Rectangle<float> area, float radius, bool lit);

/** A raised button with a highlight outline. It looks the same hovered or pressed. */
void paintButton (juce::Graphics& g, juce::Rectangle<float> area, float radius);

/** A cap in a well; brighter when hovered, and underlined by a glow when active. */
void paintHeaderKey (juce::Graphics& g, juce::Rectangle<float> area, float radius, bool hover, bool active);

/** A key of glass; brighter when lit. With accent it is tinted and carries a glowing bar. */
void paintAccentKey (juce::Graphics& g, juce::Rectangle<float> area, float radius, bool lit, bool accent,
                     juce::Colour accentColour);

/** A line two units high, from (x, y) to the right, in a two-step glow. */
void paintGlowLine (juce::Graphics& g, float x, float y, float width, juce::Colour tint, float opacity);

/** A small chevron that points down. */
void paintChevron (juce::Graphics& g, float centreX, float centreY, juce::Colour tint);

/** A recessed track. */
void paintTrack (juce::Graphics& g, juce::Rectangle<float> area, float radius);
} // namespace softtouch
