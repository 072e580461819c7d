#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

/** What the promotion scenes are drawn on and with. One unit is about one pixel of the card's picture box. */
namespace artwork::stage
{
constexpr float width = 104.0f;
constexpr float height = 40.0f;

/** A line across the stage: its y for each x. */
using Curve = std::function<float (float)>;

juce::Path trace (const Curve& curve, float left = 0.0f, float right = width);

/** The area between two curves, across the whole stage. */
juce::Path between (const Curve& top, const Curve& bottom);

/** A dark screen, faintly lit in the accent colour. */
void paintBackdrop (juce::Graphics& g, juce::Colour accent);

/** Darkens the left and right ends, so that what scrolls fades in and out. */
void paintVignette (juce::Graphics& g);

void strokeLine (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float thickness);
void strokeGlowing (juce::Graphics& g, const juce::Path& path, juce::Colour colour);

/** A lit control point. */
void paintHandle (juce::Graphics& g, juce::Point<float> centre, juce::Colour colour);
} // namespace artwork::stage
