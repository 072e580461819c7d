/*
 * Covers the well's corners with the surface colour and draws a two-line rim around it, on top of
 * the displays.
 */
#include "ui/editor/layout/CaseLayer.h"

#include "ui/look/Change.h"
#include "ui/look/Palette.h"

void paintCorners (juce::Graphics& g, juce::Rectangle<float> area, float radius, juce::Colour fill)
{
    juce::Path slivers;
    // Even-odd filling leaves out what both shapes cover, so just the corners remain.
    slivers.setUsingNonZeroWinding (false);
    slivers.addRectangle (area);
    slivers.addRoundedRectangle (area, radius);

    g.setColour (fill);
    g.fillPath (slivers);
}

void CaseLayer::setWell (juce::Rectangle<int> newWell)
{
    if (assignIfChanged (well, newWell.toFloat()))
        repaint();
}

void CaseLayer::paint (juce::Graphics& g)
{
    constexpr float radius = 6.0f;

    paintCorners (g, well, radius, colour (Role::surface));

    // The radius grows with the distance, which keeps the rim's lines parallel to the corners.
    g.setColour (black (0.55f));
    g.drawRoundedRectangle (well.expanded (1.0f), radius + 1.0f, 1.5f);
    g.setColour (colour (Role::surface).brighter (0.45f).withAlpha (0.8f));
    g.drawRoundedRectangle (well.expanded (2.5f), radius + 2.5f, 1.0f);
}
