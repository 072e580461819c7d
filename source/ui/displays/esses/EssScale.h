#pragma once

#include <juce_graphics/juce_graphics.h>

/** The geometry of the ESSES plot and its fixed furniture. Levels are in dB over the vocal's body. */
struct EssScale
{
    static constexpr int spanSeconds = 4;

    explicit EssScale (juce::Rectangle<float> display);

    /** How far from the centre line a level is drawn, above it and below. */
    float halfHeight (float levelDb) const;
    float yAbove (float levelDb) const { return plot.getCentreY() - halfHeight (levelDb); }
    float yBelow (float levelDb) const { return plot.getCentreY() + halfHeight (levelDb); }

    /** The grid, the scale, the body lines and the time labels. */
    void paintGrid (juce::Graphics&) const;
    void paintArtist (juce::Graphics&, const juce::String& name, float prominenceDb) const;

    juce::Rectangle<float> plot;
    float markRowY;
};
