#pragma once

#include "ui/displays/common/Axes.h"
#include "ui/displays/common/PreviewFade.h"
#include "ui/displays/common/TabDisplay.h"
#include "ui/displays/level/LevelSeries.h"

/** One frame of the LEVEL tab's scrolling plot. hits is where hit vocals sit against their beat. */
struct LevelPlot
{
    enum class Target
    {
        nothing,
        vocalLine,
        beatLine,
        hitBand
    };

    void paintVocalFill (juce::Graphics&) const;
    void paintHitBand (juce::Graphics&) const;

    /** The beat, and riding on it the hits' median and the artist's. */
    void paintBeatLines (juce::Graphics&, std::optional<float> artistVsBeatDb) const;
    void paintVocalLine (juce::Graphics&, float strength) const;

    /** The vocal as it would be with its level ridden. */
    void paintPreview (juce::Graphics&, const PreviewFade&) const;

    Target targetAt (double seconds, float y) const;
    Hover hoverOf (Target, double seconds) const;

    const LevelSeries& series;
    juce::Rectangle<float> area;
    TimeAxis times;
    LevelAxis levels;
    HitRange hits;
};

/** "2.0 dB under the beat". */
juce::String againstBeatText (float vocalMinusBeatDb);
