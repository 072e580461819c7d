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

    /** The stretch of a line between two consecutive frames. */
    struct Segment
    {
        float visibility() const { return (fromAlpha + toAlpha) / 2.0f; }

        /** In the plot, with each level passed through a function first. */
        template <typename Transform>
        juce::Line<float> line (const LevelAxis& levels, Transform transform) const
        {
            return { fromX, levels.yOf (transform (fromDb)), toX, levels.yOf (transform (toDb)) };
        }

        float fromX, toX, fromDb, toDb, fromAlpha, toAlpha;
        bool followsPrevious;
    };

    LevelPlot (const LevelSeries&, juce::Rectangle<float> plotArea, TimeAxis, LevelAxis, HitRange hitsVsBeat);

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

private:
    /** The segments with a visible end. An invisible end takes the other's level, so that a line fades out flat. */
    std::vector<Segment> segmentsOf (const std::vector<float>& levelsDb, const std::vector<float>& alphas) const;

    // Found once for the frame, and shared by the fills and the lines that are drawn from them.
    std::vector<Segment> vocalSegments, bandSegments, beatSegments;
};

/** "2.0 dB under the beat". */
juce::String againstBeatText (float vocalMinusBeatDb);
