#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** A line whose opacity changes along it, kept as one path for each of seven levels: far cheaper than a colour or
    a gradient per segment. */
class FadedLines
{
public:
    /** Adds a segment, joined to the one before when that ended where this starts and has the same level. */
    void add (float visibility, juce::Line<float> segment)
    {
        auto& path = pathFor (visibility);

        if (path.isEmpty() || path.getCurrentPosition() != segment.getStart())
            path.startNewSubPath (segment.getStart());

        path.lineTo (segment.getEnd());
    }

    juce::Path& pathFor (float visibility) { return paths[levelOf (visibility)]; }

    /** Segments of one level go into one path. */
    static size_t levelOf (float visibility)
    {
        return (size_t) juce::jlimit (0, topLevel, juce::roundToInt (visibility * topLevel));
    }

    /** Calls draw (path, visibility) for each level that can be seen. */
    template <typename Draw>
    void forEachLevel (Draw draw) const
    {
        for (size_t level = 1; level < paths.size(); ++level)
            if (! paths[level].isEmpty())
                draw (paths[level], (float) level / topLevel);
    }

    void stroke (juce::Graphics& g, juce::Colour lineColour, float thickness) const
    {
        forEachLevel (
            [&] (const juce::Path& path, float visibility)
            {
                g.setColour (lineColour.withMultipliedAlpha (visibility));
                g.strokePath (path, juce::PathStrokeType (thickness));
            });
    }

private:
    static constexpr int topLevel = 7;
    std::array<juce::Path, topLevel + 1> paths;
};
