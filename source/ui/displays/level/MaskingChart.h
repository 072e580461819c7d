#pragma once

#include "ui/displays/common/TabDisplay.h"
#include "ui/displays/level/Masking.h"

/** The bars of the "WHERE THE BEAT COVERS YOU" card: each band's level against the window of the hits. */
class MaskingChart
{
public:
    /** content is the card's inside, under its title. */
    MaskingChart (const Masking&, juce::Rectangle<float> content);

    /** The scale, tracks and labels, which change rarely enough to be cached. */
    void paintFrame (juce::Graphics&) const;

    /** The windows and markers, which ease from frame to frame. */
    void paintValues (juce::Graphics&) const;

    Hover hoverAt (juce::Point<float>) const;

private:
    using Band = Masking::Band;

    float yOf (float levelDb) const;
    float yOfRelative (float relativeDb) const { return yOf (masking.shownReferenceDb + relativeDb); }
    juce::Rectangle<float> cellOf (const Band&) const;
    juce::Rectangle<float> barOf (const Band&) const;

    void paintScale (juce::Graphics&) const;
    void paintTrack (juce::Graphics&, const Band&) const;
    void paintLabels (juce::Graphics&, const Band&) const;
    void paintWindow (juce::Graphics&, const Band&) const;
    void paintMarker (juce::Graphics&, const Band&) const;
    juce::String judgementOf (const Band&) const;

    const Masking& masking;
    juce::Rectangle<float> scaleColumn, chart, labels;
};
