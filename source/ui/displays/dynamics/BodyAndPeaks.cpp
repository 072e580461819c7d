/*
 * Draws two level series as filled outlines. Samples are gathered into columns two pixels wide,
 * the columns are smoothed, each unbroken run of columns becomes a path, and the paths are filled
 * and stroked. Nothing is kept between calls, so the columns and paths are rebuilt at each paint.
 */
#include "ui/displays/dynamics/BodyAndPeaks.h"

#include "ui/displays/common/LevelColumns.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/common/Runs.h"

namespace
{
struct Outline
{
    juce::Path area, line;
};

/** A 1-2-1 average over the columns that have data. */
LevelColumns smoothed (const LevelColumns& columns)
{
    // The sums read the untouched input; smoothing in place would feed the already averaged left
    // neighbour into the next column.
    auto result = columns;

    for (int i = 0; i < columns.size(); ++i)
    {
        // The column counts twice, and a neighbour without data drops out of sum and weight alike:
        // -14 between two -20s gives (-28 - 40) / 4 = -17, beside a single -20 it gives (-28 - 20)
        // / 3 = -16.
        auto sum = 2.0f * columns[i], weight = 2.0f;

        for (const auto neighbour : { i - 1, i + 1 })
        {
            if (juce::isPositiveAndBelow (neighbour, columns.size()) && columns.hasData (neighbour))
            {
                sum += columns[neighbour];
                weight += 1.0f;
            }
        }

        result[i] = sum / weight;
    }

    return result;
}

Outline outlineOf (const LevelColumns& columns, const LevelAxis& levels)
{
    const auto bottom = levels.top + levels.height;
    const auto pointOf = [&] (int i) { return juce::Point (columns.xOf (i + 0.5), levels.yOf (columns[i])); };
    Outline outline;

    const auto addRun = [&] (int first, int last)
    {
        // The area goes down to the bottom at both ends of the run, while the line stays open, so
        // that no stroke runs along the sides or the floor.
        outline.area.startNewSubPath (pointOf (first).withY (bottom));
        outline.area.lineTo (pointOf (first));
        outline.line.startNewSubPath (pointOf (first));

        for (int i = first + 1; i <= last; ++i)
        {
            outline.area.lineTo (pointOf (i));
            outline.line.lineTo (pointOf (i));
        }

        outline.area.lineTo (pointOf (last).withY (bottom));
        outline.area.closeSubPath();
    };

    runs::forEach (
        columns.size(), [&] (int i) { return columns.hasData (i); }, addRun);
    return outline;
}
} // namespace

void BodyAndPeaks::paint (juce::Graphics& g, const TimeAxis& times, const LevelAxis& levels) const
{
    constexpr float columnPixels = 2.0f;

    // The shortest list sets the count, which keeps every index below valid in all three.
    const auto count = std::min ({ bodyDb.size(), peakDb.size(), seconds.size() });

    if (count < 2)
        return;

    LevelColumns bodyColumns (times, columnPixels), peakColumns (times, columnPixels);

    for (size_t i = 0; i < count; ++i)
    {
        bodyColumns.add (seconds[i], bodyDb[i]);
        peakColumns.add (seconds[i], peakDb[i]);
    }

    const auto body = outlineOf (smoothed (bodyColumns), levels);
    const auto peaks = outlineOf (smoothed (peakColumns), levels);

    // The peaks go first because the body's area lies over theirs; both lines follow the fills so
    // that neither is covered.
    g.setColour (overBackground (colour (Role::accentLight).withAlpha (0.12f)));
    g.fillPath (peaks.area);
    g.setColour (overBackground (colour (Role::lightGrey).withAlpha (0.34f)));
    g.fillPath (body.area);

    g.setColour (colour (Role::lightGrey).withAlpha (0.9f));
    g.strokePath (body.line, juce::PathStrokeType (1.0f));
    g.setColour (colour (Role::accentLight).withAlpha (0.85f));
    g.strokePath (peaks.line, juce::PathStrokeType (1.0f));
}
