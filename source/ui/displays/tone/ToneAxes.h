#pragma once

#include "reference/Bands.h"

#include <juce_graphics/juce_graphics.h>

/** The TONE plot: 50 Hz to 20 kHz along x, +30 to -20 dB along y. A plain value, safe on any thread. */
struct ToneAxes
{
    static constexpr float lowestHz = 50.0f, highestHz = 20000.0f;
    static constexpr float topDb = 30.0f, spanDb = 50.0f;

    float xOf (float hz) const;
    float hzAt (float x) const;

    /** Levels off the scale stick to the edges. */
    float yOf (float levelDb) const;

    bool showsBand (size_t band) const { return bandHz[band] >= lowestHz && bandHz[band] <= highestHz; }

    /** A curve's level at a frequency, interpolated between its bands. */
    float valueAt (const bands::Curve&, float hz) const;

    /** The points of the bands that the plot shows. */
    std::vector<juce::Point<float>> pointsOf (const bands::Curve&) const;

    /** A smooth line through those points, and the area under it. */
    juce::Path curvePath (const bands::Curve&) const;
    juce::Path areaUnder (const bands::Curve&) const;

    juce::Rectangle<float> area;
    bands::Curve bandHz = bands::centresHz;
};
