#pragma once

#include "grading/FramePoint.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** Cutting a series into unbroken stretches, and the shapes drawn from them. */
namespace runs
{
/** Calls visit (first, last) for each longest stretch of 0..count-1 whose members are all `present`, and each
    `joined` to the one before it. */
template <typename Present, typename Joined, typename Visit>
void forEach (int count, Present present, Joined joined, Visit visit)
{
    for (int first = 0; first < count; ++first)
    {
        if (! present (first))
            continue;

        auto last = first;

        while (last + 1 < count && present (last + 1) && joined (last + 1))
            ++last;

        visit (first, last);
        first = last;
    }
}

template <typename Present, typename Visit>
void forEach (int count, Present present, Visit visit)
{
    forEach (
        count, present, [] (int) { return true; }, visit);
}

/** Calls visit (first, last) for each stretch of consecutive frames. */
template <typename Visit>
void forEachOfFrames (const std::vector<FramePoint>& points, Visit visit)
{
    const auto follows = [&] (int i) { return points[(size_t) i].frameIndex - points[(size_t) i - 1].frameIndex == 1; };
    forEach ((int) points.size(), [] (int) { return true; }, follows, visit);
}

/** Adds a closed shape that runs along above centreY and back below it; edge (i) gives x and the half-height. */
template <typename Edge>
void addMirroredBand (juce::Path& path, int first, int last, float centreY, Edge edge)
{
    for (int i = first; i <= last; ++i)
    {
        const juce::Point<float> point = edge (i);

        if (i == first)
            path.startNewSubPath (point.x, centreY - point.y);
        else
            path.lineTo (point.x, centreY - point.y);
    }

    for (int i = last; i >= first; --i)
    {
        const juce::Point<float> point = edge (i);
        path.lineTo (point.x, centreY + point.y);
    }

    path.closeSubPath();
}
} // namespace runs
