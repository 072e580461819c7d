#pragma once

#include "reference/HitStrands.h"
#include "ui/displays/tone/ToneAxes.h"

/** All that a picture of the hit strands depends on. */
struct StrandsRequest
{
    ToneAxes axes;
    juce::Point<float> phase; // where the plot's corner lies within the image's first pixel
    float scale = 1.0f;
    juce::String laneKey;
    juce::Colour inLaneColour, otherColour;
};

/** Every song's tone curve at once, as a density picture: the lane's songs glow, and the others leave a haze.
    It is slow, and safe on any thread. It gives up, returning a null image, once isCancelled says so. */
juce::Image renderStrands (const HitStrands& database, const StrandsRequest&, const std::function<bool()>& isCancelled);
