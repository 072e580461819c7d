/*
 * Holds the state that displays draw against and turns a change of it into a hook call and a
 * repaint. Painting fills the background, brings the layers up to date and then hands over to the
 * subclass. The pointer position is kept between mouse events, so a tip is worked out anew from
 * the current data whenever it is asked for.
 */
#include "ui/displays/common/TabDisplay.h"

#include "ui/look/Easing.h"
#include "ui/look/Layer.h"
#include "ui/look/PaintTimer.h"
#include "ui/look/Palette.h"

TabDisplay::TabDisplay()
{
    setOpaque (true);
}

void TabDisplay::setTolerance (float sigmas)
{
    // Clamped before the comparison, so a setting of 5 on a display already at 4 changes nothing
    // and costs no redraw.
    if (assignIfChanged (tolerance, juce::jlimit (0.5f, 4.0f, sigmas)))
        takeNewReference();
}

void TabDisplay::setReference (const WseReference& newMetrics, const juce::String& newLaneKey)
{
    // The reference is compared by address, so new figures in the same object do not count as a
    // change.
    if (metrics == &newMetrics && laneKey == newLaneKey)
        return;

    metrics = &newMetrics;
    laneKey = newLaneKey;
    takeNewReference();
}

void TabDisplay::setOverlay (const HitStrands::Artist* artist)
{
    if (assignIfChanged (overlay, artist))
        takeNewReference();
}

void TabDisplay::takeNewReference()
{
    referenceChanged();
    repaint();
}

double TabDisplay::takeFrameStep (double nowMs)
{
    return easing::takeStep (lastFrameMs, nowMs);
}

bool TabDisplay::ensureLayers (float scale)
{
    layerScale = scale;
    return updateLayers (scale);
}

void TabDisplay::paint (juce::Graphics& g)
{
    // Declared first so that it lives through the layer update as well as the drawing.
    const lane::PaintTimer timer (paintMs);
    g.fillAll (colour (Role::background));
    ensureLayers (lane::pixelScale (g));
    paintContent (g);
}

void TabDisplay::paintHover (juce::Graphics& g, juce::Rectangle<float> bounds) const
{
    if (! pointer)
        return;

    const auto hover = hoverAt (*pointer);

    if (hover.mark)
        lane::drawMark (g, *hover.mark, hover.tip.alert);

    lane::drawTip (g, *pointer, hover.tip, bounds);
}

void TabDisplay::mouseMove (const juce::MouseEvent& event)
{
    pointer = event.position;
    pointerMoved (event.position);
    repaint();
}

void TabDisplay::mouseExit (const juce::MouseEvent&)
{
    pointer.reset();
    repaint();
}

HitRange TabDisplay::hitRange (const juce::String& metricKey, float sigmas) const
{
    return metrics != nullptr ? HitRange::of (*metrics, metricKey, laneKey, sigmas) : HitRange {};
}

std::optional<float> TabDisplay::overlayMedian (const juce::String& metricKey) const
{
    const auto* figures = overlay != nullptr ? overlay->findMetric (metricKey) : nullptr;
    return figures != nullptr ? std::optional (figures->median) : std::nullopt;
}
