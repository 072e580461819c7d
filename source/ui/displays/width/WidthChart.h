#pragma once

#include "ui/displays/common/HitRange.h"
#include "ui/displays/width/WidthHistory.h"
#include "ui/displays/width/WidthScale.h"

/** Draws the history half of the WIDTH tab. The hits' ranges are in dB of side against mid. */
struct WidthChart
{
    /** The vocal's width as a ribbon about its balance, red where it is wider than the hits, and the highs' lines. */
    void paintRibbon (juce::Graphics&, const WidthHistory&, double shownSeconds) const;

    /** What lies over the ribbon and does not move: fades, grid, the hits' band and the labels. */
    void paintFrame (juce::Graphics&, juce::Rectangle<float> display, const HitRange& oneSigmaHits) const;

    /** The widths of the whole take and of the artist, as labelled pairs of dashed lines. */
    void paintMarkers (juce::Graphics&, std::optional<float> ownWidth, std::optional<float> artistWidth,
                       const juce::String& artistName) const;

    void paintMonoNotice (juce::Graphics&) const;
    void paintPhaseNotice (juce::Graphics&) const;

    WidthScale scale;
    HitRange hits;
    bool phaseProblem;
};
