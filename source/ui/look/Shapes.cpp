/*
 * Builds paths, strokes and gradients, and paints the simple shapes made from them. Nothing is
 * kept between calls, but the painters that take a colour leave it set on the Graphics.
 */
#include "ui/look/Shapes.h"

namespace shapes
{
juce::Path roundedRectangle (juce::Rectangle<float> area, float radius)
{
    juce::Path path;
    path.addRoundedRectangle (area, radius);
    return path;
}

juce::PathStrokeType roundStroke (float width)
{
    return { width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}

juce::Path arc (juce::Point<float> centre, float radius, float fromAngle, float toAngle)
{
    juce::Path path;
    // The last argument starts a new sub-path; without it a line would lead from the origin to the
    // arc.
    path.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
    return path;
}

juce::Rectangle<float> circle (juce::Point<float> centre, float radius)
{
    return { centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius };
}

juce::ColourGradient verticalGradient (juce::Rectangle<float> area, juce::Colour top, juce::Colour bottom)
{
    return juce::ColourGradient::vertical (top, area.getY(), bottom, area.getBottom());
}

void fillRounded (juce::Graphics& g, juce::Rectangle<float> area, float radius, juce::Colour fill)
{
    g.setColour (fill);
    g.fillRoundedRectangle (area, radius);
}

void outlineInside (juce::Graphics& g, juce::Rectangle<float> area, float radius, juce::Colour line)
{
    g.setColour (line);
    // A stroke is centred on its path, so half a unit of inset puts the whole line inside the
    // area.
    g.drawRoundedRectangle (area.reduced (0.5f), radius, 1.0f);
}

// Uses whatever colour or fill the caller has set.
void fillTriangle (juce::Graphics& g, juce::Point<float> a, juce::Point<float> b, juce::Point<float> c)
{
    juce::Path path;
    path.addTriangle (a, b, c);
    g.fillPath (path);
}

void drawCross (juce::Graphics& g, juce::Point<float> centre, float reach, juce::Colour line)
{
    constexpr float thickness = 1.5f;
    // The arms run to the corners of this square, so each is longer than reach by the square root
    // of two.
    const auto box = circle (centre, reach);

    g.setColour (line);
    g.drawLine ({ box.getTopLeft(), box.getBottomRight() }, thickness);
    g.drawLine ({ box.getBottomLeft(), box.getTopRight() }, thickness);
}
} // namespace shapes
