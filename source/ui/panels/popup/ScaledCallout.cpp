/*
 * Draws a panel through a scaling transform and keeps its own size equal to the scaled result,
 * including after the panel resizes itself.
 */
#include "ui/panels/popup/ScaledCallout.h"

ScaledCallout::ScaledCallout (std::unique_ptr<juce::Component> panel, float zoom)
    : content (std::move (panel)),
      scale (zoom)
{
    addAndMakeVisible (*content);
    content->setTransform (juce::AffineTransform::scale (scale));
    fitContent();
}

void ScaledCallout::childBoundsChanged (juce::Component*)
{
    fitContent();
}

void ScaledCallout::fitContent()
{
    // Local bounds leave the transform out, so the zoom is applied here: 272 by 338 at 1.5 gives
    // 408 by 507.
    const auto scaled = content->getLocalBounds().toFloat() * scale;
    setSize (juce::roundToInt (scaled.getWidth()), juce::roundToInt (scaled.getHeight()));
}

void dismissCallout (const juce::Component& panel)
{
    if (auto* box = panel.findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}
