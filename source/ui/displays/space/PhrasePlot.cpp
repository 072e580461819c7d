/*
 * Draws the scrolling level band with the corridors over its tails, and tells what lies under the
 * pointer. Levels are indexed by step, and the endings' endIndex and nextIndex count in the same
 * steps; the step times turn these into seconds and the axis turns seconds into pixels. Heights in
 * the band, the corridors and the hover tests all come from halfHeight(), so what the pointer hits
 * agrees with what was painted.
 */
#include "ui/displays/space/PhrasePlot.h"

#include "ui/displays/common/LevelColumns.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/common/Runs.h"

namespace
{
using Ending = LaneVerdict::SpaceEnding;

constexpr float spanDb = 48.0f;
constexpr float stepMs = 5.0f;
constexpr int longestTailSteps = 140;

// A level at topDb fills half the area's height, and one 48 dB or more below it shrinks to the
// centre line. With topDb at -6, a level of -30 gives 1 - 24 / 48, half of that height.
float halfHeight (const PhrasePlot& plot, float levelDb)
{
    return plot.area.getHeight() / 2.0f * clampUnit (1.0f - (plot.topDb - levelDb) / spanDb);
}

// Steps may be fractional here: 100 ms is 20 steps after the ending, and 7 ms is 1.4.
float xAfter (const PhrasePlot& plot, const Ending& ending, float ms)
{
    return plot.axis.xOf (plot.phrases.times.timeOfStep (ending.endIndex + (double) (ms / stepMs)));
}

// Tail levels are relative to the phrase, so its level is added back. The dot sits on the upper
// half of the mirrored band.
juce::Point<float> tailDot (const PhrasePlot& plot, const Ending& ending)
{
    return { xAfter (plot, ending, TailCorridor::judgedMs),
             plot.area.getCentreY() - halfHeight (plot, ending.phraseLevelDb + ending.tailRelDb) };
}

// A tail lasts at most 140 steps, or 700 ms, and is cut at nextIndex if that comes first. With
// endIndex 1000 and nextIndex 1060 it ends at 1060.
int endOfTail (const Ending& ending)
{
    return std::min (ending.endIndex + longestTailSteps, ending.nextIndex);
}

std::vector<bool> tailSteps (const Phrases& phrases)
{
    std::vector<bool> inTail (phrases.levelsDb.size());

    // An ending can start before the first level held, with a negative endIndex, or run past the
    // last one, so both ends are clipped to the series.
    for (const auto& ending : phrases.endings)
        for (auto step = std::max (ending.endIndex, 0); step < std::min (endOfTail (ending), (int) inTail.size());
             ++step)
            inTail[(size_t) step] = true;

    return inTail;
}

// Builds two closed shapes, one above the centre line and one mirrored below it. Each follows the
// high edge outwards and the low edge back.
juce::Path corridorShape (const PhrasePlot& plot, const Ending& ending, float lengthMs)
{
    constexpr float strideMs = 20.0f, slackMs = 0.1f;
    juce::Path shape;

    for (const auto side : { -1.0f, 1.0f })
    {
        const auto pointAt = [&] (float ms, float HitRange::*edge)
        {
            const auto height = halfHeight (plot, ending.phraseLevelDb + plot.corridor.at (ms).*edge);
            return juce::Point (xAfter (plot, ending, ms), plot.area.getCentreY() + side * height);
        };

        shape.startNewSubPath (pointAt (0.0f, &HitRange::high));

        for (auto ms = strideMs; ms <= lengthMs + slackMs; ms += strideMs)
            shape.lineTo (pointAt (ms, &HitRange::high));

        // While the corridor grows, lengthMs is seldom a multiple of the stride. At 150 ms the way
        // out stops at 140 and the way back runs 150, 130 down to 10, then closes to the start.
        // The slack lets a last stride count that misses 0 by rounding, and max() keeps it from
        // going negative.
        for (auto ms = lengthMs; ms >= -slackMs; ms -= strideMs)
            shape.lineTo (pointAt (std::max (ms, 0.0f), &HitRange::low));

        shape.closeSubPath();
    }

    return shape;
}

juce::String rangeText (const HitRange& range)
{
    return lane::signedDbRange (range.low, range.high, 0);
}

lane::Tip tailTip (const Ending& ending, const TailCorridor& corridor)
{
    const auto tailDb = ending.tailRelDb;
    const auto hits = corridor.at (TailCorridor::judgedMs);
    lane::Tip tip { "Tail: " + lane::signedDb (tailDb, 1) + ", 100 ms after the phrase",
                    {},
                    corridor.isUsable() && ! ending.tailInWindow };

    // With hits from -17 to -9 dB, a tail of -20.4 dB reads "3.4 dB drier than the hits".
    if (! corridor.isUsable())
        tip.detail = "How the reverb or room rings out, against the phrase";
    else if (tailDb < hits.low)
        tip.detail = plot::oneDecimal (hits.low - tailDb) + " dB drier than the hits";
    else if (tailDb > hits.high)
        tip.detail = plot::oneDecimal (tailDb - hits.high) + " dB wetter than the hits";
    else
        tip.detail = "With the hits (" + rangeText (hits) + ")";

    return tip;
}

Hover endingHover (const PhrasePlot& plot, const Ending& ending, juce::Point<float> position, double step, bool onBand)
{
    constexpr float dotReach = 10.0f;

    const auto centreY = plot.area.getCentreY();
    // The distance from the centre line makes both halves of the band react alike. With the centre
    // at 200, a pointer at y 260 is tested against the dot as if it were at 140.
    const auto height = std::abs (position.y - centreY);
    const auto dot = tailDot (plot, ending);

    if (onBand || (std::abs (position.x - dot.x) < dotReach && std::abs (centreY - height - dot.y) < dotReach))
        return { tailTip (ending, plot.corridor), dot };

    const auto& times = plot.phrases.times;
    const auto ms = (float) ((times.timeOfStep (step) - times.timeOfStep (ending.endIndex)) * 1000.0);
    const auto hits = plot.corridor.at (ms);

    // Reached when the pointer is off the band and the dot. The two heights are the corridor's
    // edges at the pointer's own time, as corridorShape() draws them.
    if (plot.corridor.isUsable() && ms <= TailCorridor::lengthMs
        && halfHeight (plot, ending.phraseLevelDb + hits.low) <= height
        && height <= halfHeight (plot, ending.phraseLevelDb + hits.high))
        return { { "Where hit tails ring out: " + rangeText (hits),
                   juce::String (juce::roundToInt (ms)) + " ms after the phrase - your tail belongs in here" } };

    return {};
}
} // namespace

void PhrasePlot::paintBand (juce::Graphics& g) const
{
    const auto stepInTail = tailSteps (phrases);
    LevelColumns columns (axis);
    std::vector<bool> inTail ((size_t) columns.size());

    for (size_t step = 0; step < phrases.levelsDb.size(); ++step)
    {
        // Several steps can share a column, and one tail step is enough to mark it as tail. A
        // negative column means the step has no place on the axis.
        const auto column = columns.add (phrases.times.timeOfStep ((double) step), phrases.levelsDb[step]);

        if (column >= 0 && stepInTail[step])
            inTail[(size_t) column] = true;
    }

    // In a very wide window some columns fall between two steps; they go with the column before.
    for (int i = 1; i < columns.size(); ++i)
        if (! columns.hasData (i))
            inTail[(size_t) i] = inTail[(size_t) i - 1];

    // Comes after the loop above, which relies on hasData() to find the columns that no step fell
    // into.
    columns.bridgeGaps (phrases.times.stepSeconds);

    const auto paintRun = [&] (int first, int last)
    {
        // Starting a column early joins each run to its neighbour.
        juce::Path shape;
        runs::addMirroredBand (shape, std::max (first - 1, 0), last, area.getCentreY(),
                               [&] (int i) { return juce::Point (columns.xOf (i), halfHeight (*this, columns[i])); });

        const auto isTail = inTail[(size_t) first];
        const auto tint = colour (isTail ? Role::accentLight : Role::lightGrey);
        plot::fillAndOutline (g, shape, overBackground (tint.withAlpha (isTail ? 0.62f : 0.34f)),
                              tint.withAlpha (isTail ? 1.0f : 0.9f));
    };

    // A run breaks where the tail flag changes, so the flag of its first column holds for the
    // whole run and decides its colour.
    runs::forEach (
        columns.size(), [&] (int i) { return columns.hasData (i); },
        [&] (int i) { return inTail[(size_t) i] == inTail[(size_t) i - 1]; }, paintRun);
}

void PhrasePlot::paintCorridors (juce::Graphics& g, const Arrivals& arrivals, double nowMs) const
{
    constexpr float fullyGrown = 0.99f;

    if (! corridor.isUsable())
        return;

    const auto accent = colour (Role::accent);

    for (const auto& ending : phrases.endings)
    {
        const auto growth = arrivals.progress (ending.absoluteIndex, nowMs);
        const auto startX = xAfter (*this, ending, 0.0f);

        if (! (growth > 0.0f && startX <= area.getRight()
               && xAfter (*this, ending, TailCorridor::lengthMs) >= area.getX()))
            continue;

        // The corridor stops where the next phrase begins but reaches at least to the point of
        // judgement. A gap of 30 steps gives 150 ms.
        const auto gapMs = (float) (ending.nextIndex - ending.endIndex) * stepMs;
        const auto lengthMs = juce::jlimit (TailCorridor::judgedMs, TailCorridor::lengthMs, gapMs);
        const auto shape = corridorShape (*this, ending, lengthMs * growth);

        // The gradient spans the full length rather than the grown one, so the colours stay in
        // place while the shape extends.
        g.setGradientFill (juce::ColourGradient::horizontal (accent.withAlpha (0.42f * growth), startX,
                                                             accent.withAlpha (0.14f * growth),
                                                             xAfter (*this, ending, lengthMs)));
        g.fillPath (shape);
        g.setColour (accent.withAlpha (0.85f * growth));
        g.strokePath (shape, juce::PathStrokeType (1.0f));

        // The dot waits until the corridor has grown in, as it marks the result against it.
        if (growth >= fullyGrown)
            plot::paintDot (g, tailDot (*this, ending), colour (ending.tailInWindow ? Role::good : Role::alert), 6.0f,
                            11.0f);
    }
}

Hover PhrasePlot::hoverAt (juce::Point<float> position, double seconds) const
{
    constexpr float audibleRangeDb = 60.0f, bandReach = 3.0f;

    const auto step = phrases.times.stepAt (seconds);

    if (phrases.levelsDb.size() < 2 || step < 0.0 || ! axis.shows (seconds))
        return {};

    // The nearest step is used, and rounding up past the last level is capped to that level.
    const auto levelDb = phrases.levelsDb[std::min ((size_t) std::round (step), phrases.levelsDb.size() - 1)];
    const auto onBand = std::abs (position.y - area.getCentreY()) <= halfHeight (*this, levelDb) + bandReach;

    // Searched from the back of the list, so where two tails touch, the later entry wins. Tails
    // come before the phrase test because they are part of the band too.
    for (auto ending = phrases.endings.rbegin(); ending != phrases.endings.rend(); ++ending)
        if (ending->endIndex <= step && step <= endOfTail (*ending))
            return endingHover (*this, *ending, position, step, onBand);

    // In silence the band collapses to the centre line, where the extra reach would still register
    // a hit. Levels 60 dB or more below the loudest are therefore not called a phrase.
    if (onBand && levelDb > phrases.loudestDb - audibleRangeDb)
        return { { "A phrase, " + lane::agoText (axis.shownSeconds - seconds),
                   "When it ends, its tail turns blue and gets measured" } };

    return {};
}
