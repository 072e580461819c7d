#pragma once

#include "ui/look/Layer.h"

// Painters that work with the embedded pictures, or add depth to a plot. Message thread only.

namespace rendered
{
/** The image at exactly this size (at least 1 x 1), halved step by step so that fine detail doesn't alias. */
juce::Image downscaled (juce::Image image, int width, int height);

/** A glowing stretch of the dial's groove. From and to are fractions of its 270 degrees. */
void lightGroove (juce::Graphics& g, juce::Rectangle<float> bounds, float from, float to, juce::Colour tint,
                  float strength);
} // namespace rendered

namespace lane
{
/** The plate with a horizontal slot at bounds. It reaches bounds' height beyond each end, and half of that above and
    below. The layer belongs to the owner and caches the plate.
*/
void paintSlotPlate (juce::Graphics& g, const juce::Component& owner, Layer& layer, juce::Rectangle<float> bounds);

/** Darkens the bottom of the area, over a quarter of the plot's height. */
void paintFloorShade (juce::Graphics& g, juce::Rectangle<float> area, float plotHeight);
} // namespace lane
