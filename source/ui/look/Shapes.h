#pragma once

#include <juce_graphics/juce_graphics.h>

/** The few shapes and fills that every painter builds on. */
namespace shapes
{
juce::Path roundedRectangle (juce::Rectangle<float> area, float radius);

/** Curved joints and rounded ends. */
juce::PathStrokeType roundStroke (float width);

/** An open arc. The angles are radians, clockwise from 12 o'clock. */
juce::Path arc (juce::Point<float> centre, float radius, float fromAngle, float toAngle);

/** The square around a circle. */
juce::Rectangle<float> circle (juce::Point<float> centre, float radius);

/** From the top edge of the area to its bottom edge. */
juce::ColourGradient verticalGradient (juce::Rectangle<float> area, juce::Colour top, juce::Colour bottom);

void fillRounded (juce::Graphics& g, juce::Rectangle<float> area, float radius, juce::Colour fill);

/** A one-unit outline that lies just inside the area, so that it is crisp on whole coordinates. */
void outlineInside (juce::Graphics& g, juce::Rectangle<float> area, float radius, juce::Colour line);

void fillTriangle (juce::Graphics& g, juce::Point<float> a, juce::Point<float> b, juce::Point<float> c);

/** The diagonal cross that closes or clears something. It reaches this far from its centre along each axis. */
void drawCross (juce::Graphics& g, juce::Point<float> centre, float reach, juce::Colour line);
} // namespace shapes
