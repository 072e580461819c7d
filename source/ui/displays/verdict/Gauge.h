#pragma once

#include "grading/advice/TabAdvice.h"
#include "ui/look/Layer.h"

/** Draws an advice's value against the hits' band, on a slotted track. It lives for one paint. */
class Gauge
{
public:
    /** The space is the part of the gauge row between the label and the value text. */
    Gauge (const TabAdvice& adviceToShow, juce::Rectangle<float> space);

    /** The layer belongs to the owner, and caches the track. */
    void paint (juce::Graphics& g, const juce::Component& owner, lane::Layer& trackLayer) const;

private:
    float xOf (float value) const;
    juce::Rectangle<float> band() const;
    juce::Rectangle<float> captionAt (float centreX, float width) const;

    /** An upright bar at a value, centred on the track. */
    juce::Rectangle<float> barAt (float value, float width, float height) const;

    void paintBand (juce::Graphics&) const;
    void paintArtist (juce::Graphics&, juce::Rectangle<float> hitsCaption) const;
    void paintValue (juce::Graphics&) const;

    const TabAdvice& advice;
    juce::Rectangle<float> track;
};
