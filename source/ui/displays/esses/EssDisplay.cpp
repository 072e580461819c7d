/*
 * Draws the vocal's level as a band mirrored about a centre line and lights up each S found in it.
 * takeData turns the verdict's step indices into times and gives each S an id, which lets its mark
 * fade in once. Painting resamples the levels into columns, shapes their rise and fall, and
 * colours the columns that belong to an S. An S is judged by its prominence against the hit range,
 * and the colours and tips both rest on that one judgement.
 */
#include "ui/displays/esses/EssDisplay.h"

#include "grading/NumberText.h"
#include "ui/displays/common/Legend.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/common/Runs.h"

namespace
{
/** Lets the level fall away from each peak like a dropped weight, walking the columns in one direction. */
void applyBallistics (LevelColumns& columns, bool forwards, float dbPerSecondSquared)
{
    const auto stepSeconds = (float) columns.columnSeconds();
    // NaN makes the first comparison false, so the walk starts at the first column's own level.
    auto heldDb = std::numeric_limits<float>::quiet_NaN();
    auto speed = 0.0f;

    for (int n = 0; n < columns.size(); ++n)
    {
        // Walking backwards turns the fall after a peak into a rise before it.
        auto& levelDb = columns[forwards ? n : columns.size() - 1 - n];

        // A column without data is NaN, and so starts the fall afresh.
        if (levelDb < heldDb)
        {
            // The speed builds up from column to column. At 900 dB per second squared and 0.01 s
            // per column, the first step falls 0.09 dB and the second 0.18, so a peak of -10 goes
            // to -10.09 and then -10.27. The level never falls below the column's own.
            speed += dbPerSecondSquared * stepSeconds;
            levelDb = std::max (heldDb - speed * stepSeconds, levelDb);
        }
        else
        {
            speed = 0.0f;
        }

        heldDb = levelDb;
    }
}

juce::String signedGeneral (float value)
{
    return (value > 0.0f ? "+" : "") + numbers::general (value);
}
} // namespace

void EssDisplay::takeData (const DisplayData& data)
{
    constexpr double shortestStepSeconds = 1.0e-4, idResolutionSeconds = 0.005;
    const auto& verdict = data.verdict;

    levelsDb = verdict.essTotalSeries;
    stepTimes = { verdict.essTimes, verdict.essSubBlockSeconds, verdict.analysedSeconds };

    // Written as a negated comparison so that a NaN step is replaced too, not just zero or a
    // negative one. The lower limit keeps the step above zero.
    if (! (stepTimes.stepSeconds > 0.0))
        stepTimes.stepSeconds = std::max (shortestStepSeconds, (double) verdict.essSliceSeconds);

    esses.clear();
    std::vector<std::int64_t> ids;

    for (const auto& event : verdict.essEvents)
    {
        const auto peakSeconds = stepTimes.timeOfStep (event.peakIndex);

        // Skips an event whose peak time or prominence is not finite, before the time is rounded
        // to an integer.
        if (! std::isfinite (peakSeconds + event.prominenceDb))
            continue;

        // The peak time in 5 ms units serves as the id, so an S found again at nearly the same
        // time keeps it: 1.234 s and 1.236 s both give 247.
        ids.push_back (std::llround (peakSeconds / idResolutionSeconds));
        esses.push_back ({ ids.back(), stepTimes.timeOfStep (event.startIndex), peakSeconds,
                           stepTimes.timeOfStep (event.endIndex), event.prominenceDb });
    }

    // Passes on the ids of the whole current list, after the loop has gathered them.
    arrivals.update (ids, data.nowMs, isFresh());
}

void EssDisplay::referenceChanged()
{
    constexpr float usualStrongExcessDb = 3.0f;

    const auto strong = hitRange (metricKeys::essProminenceP90);
    hits = hitRange (metricKeys::essProminenceP50);
    // The range runs from the low end of typical esses to the high end of strong ones. Without
    // figures for strong esses, 3 dB are added: a typical high of 6 becomes 9. The maximum keeps
    // the strong figure from narrowing the range.
    hits.high = strong.valid ? std::max (hits.high, strong.high) : hits.high + usualStrongExcessDb;
}

bool EssDisplay::isOutOfRange (const Ess& ess) const
{
    // Nothing is out of range while the hits are not judged. A prominence equal to the upper end,
    // give or take rounding, counts as in range.
    return hits.judged && ! hits.contains (ess.prominenceDb)
           && ! juce::approximatelyEqual (ess.prominenceDb, hits.high);
}

juce::Colour EssDisplay::colourOf (const Ess& ess) const
{
    return colour (isOutOfRange (ess) ? Role::alert : Role::good);
}

bool EssDisplay::updateLayers (float scale)
{
    // The artist's line is painted into this layer, so the overlay's identity is part of the key
    // along with the palette.
    return layer.ensure (*this, area(), scale, lane::hashCombine (0, activePalette(), overlayIdentity()),
                         [this] (auto& g) { paintGrid (g); });
}

void EssDisplay::paintGrid (juce::Graphics& g) const
{
    layout().paintGrid (g);

    if (const auto prominenceDb = overlayMedian (metricKeys::essProminenceP50))
        layout().paintArtist (g, getOverlay()->name, *prominenceDb);
}

void EssDisplay::paintContent (juce::Graphics& g)
{
    // The band lies under the grid, the marks and dots over it.
    if (hasPicture())
        paintBand (g);

    layer.draw (g);

    if (hasPicture())
        paintMarks (g);
    else
        plot::paintEmptyText (g, "Sing a line with some S sounds - each one lights up here", layout().plot);

    paintHover (g);
    paintLegend (g, area(),
                 { { colour (Role::alert), "S out of the hit range" }, { colour (Role::good), "S like the hits" } });
}

LevelColumns EssDisplay::bandColumns() const
{
    constexpr float fallDbPerSecondSquared = 900.0f, riseDbPerSecondSquared = 6000.0f;

    LevelColumns columns (times());

    for (size_t step = 0; step < levelsDb.size(); ++step)
        columns.add (stepTimes.timeOfStep ((double) step), levelsDb[step]);

    // The gaps have to be bridged before the ballistics, because an empty column would start each
    // fall afresh.
    columns.bridgeGaps (stepTimes.stepSeconds);
    // The forward pass lets the level sink slowly after a peak; the backward pass works on that
    // result and adds a much steeper rise before it.
    applyBallistics (columns, true, fallDbPerSecondSquared);
    applyBallistics (columns, false, riseDbPerSecondSquared);
    return columns;
}

std::vector<const EssDisplay::Ess*> EssDisplay::ownersOf (const LevelColumns& columns) const
{
    // Starts out as null pointers, which mean that a column belongs to no S. The pointers lead
    // into esses and hold only as long as that list is unchanged.
    std::vector<const Ess*> owners ((size_t) columns.size());

    for (const auto& ess : esses)
    {
        // Each S takes one more column on both sides, so columns 40 to 46 become 39 to 47, cut off
        // at the ends of the list. An S whose last column is negative is skipped.
        const auto first = std::max (columns.indexOf (ess.startSeconds) - 1, 0);
        const auto last = columns.indexOf (ess.endSeconds);

        for (auto i = first; last >= 0 && i <= std::min (last + 1, columns.size() - 1); ++i)
            owners[(size_t) i] = &ess;
    }

    return owners;
}

void EssDisplay::paintBand (juce::Graphics& g) const
{
    const auto scale = layout();
    const auto columns = bandColumns();
    // Builds one path from all runs of columns that have data and pass the given test, so the
    // whole band and each S share the same edge.
    const auto bandOf = [&] (auto includes)
    {
        const auto edge = [&] (int i) { return juce::Point (columns.xOf (i), scale.halfHeight (columns[i])); };
        juce::Path shape;
        runs::forEach (
            columns.size(), [&] (int i) { return columns.hasData (i) && includes (i); },
            [&] (int first, int last) { runs::addMirroredBand (shape, first, last, scale.plot.getCentreY(), edge); });
        return shape;
    };

    const juce::Graphics::ScopedSaveState saved (g);
    // Keeps fills and outlines inside the plot; the saved state lifts the clip again on return.
    g.reduceClipRegion (scale.plot.toNearestInt());

    const auto grey = colour (Role::lightGrey);
    const auto bandFill = overBackground (grey.withAlpha (0.3f));
    plot::fillAndOutline (g, bandOf ([] (int) { return true; }), bandFill, grey.withAlpha (0.85f));

    const auto owners = ownersOf (columns);

    // Each S gets a path of its own, since its colour depends on its own prominence.
    for (const auto& ess : esses)
        plot::fillAndOutline (g, bandOf ([&] (int i) { return owners[(size_t) i] == &ess; }),
                              bandFill.overlaidWith (colourOf (ess).withAlpha (0.7f)), colourOf (ess), 1.2f);
}

void EssDisplay::paintMarks (juce::Graphics& g) const
{
    constexpr float overhang = 8.0f, fullSide = 13.0f, corner = 3.0f;

    const auto scale = layout();

    for (const auto& ess : esses)
    {
        const auto x = times().xOf (ess.peakSeconds);

        // The square is at most 13 pixels wide, 6.5 to each side, so with 8 pixels of overhang it
        // slides past the edge instead of vanishing while part of it still shows.
        if (x < scale.plot.getX() - overhang || x > scale.plot.getRight() + overhang)
            continue;

        const auto shown = arrivals.progress (ess.id, nowMs());
        // The square grows as it fades in, from 0.6 * 13 = 7.8 pixels to the full 13.
        const auto side = (0.6f + 0.4f * shown) * fullSide;
        const auto square = plot::Area (side, side).withCentre ({ x, scale.markRowY });
        const auto tint = colourOf (ess);
        const auto ink = tint.withAlpha (0.4f + 0.6f * shown);

        shapes::fillRounded (g, square, corner, tint.withAlpha (0.08f + 0.22f * shown));
        g.setColour (ink);
        g.drawRoundedRectangle (square, corner, 1.0f);
        drawLabel (g, "S", square, boldFont (9.5f), ink, juce::Justification::centred);

        // The dot has no overhang: it is drawn only while the peak itself is within the time axis.
        if (times().shows (ess.peakSeconds))
            plot::paintDot (g, { x, scale.yAbove (ess.prominenceDb) }, tint.withAlpha (shown), 5.0f, 10.0f);
    }
}

const EssDisplay::Ess* EssDisplay::essNear (juce::Point<float> position) const
{
    const auto axis = times();
    const auto inMarkRow = position.y < layout().plot.getY();
    const auto x = axis.xOf (hoverSeconds);

    const Ess* nearest = nullptr;
    auto reach = 7.0f;

    for (const auto& ess : esses)
    {
        // In the row of marks the distance is to the peak, where the square sits. In the plot it
        // is to the S's whole extent, and 0 anywhere inside it.
        const auto distance = inMarkRow
                                  ? std::abs (position.x - axis.xOf (ess.peakSeconds))
                                  : std::max ({ axis.xOf (ess.startSeconds) - x, x - axis.xOf (ess.endSeconds), 0.0f });

        // The reach shrinks with each hit, which leaves the nearest S within 7 pixels. On a tie
        // the later one wins, as it does when the columns are coloured.
        if (distance <= reach)
        {
            nearest = &ess;
            reach = distance;
        }
    }

    return nearest;
}

lane::Tip EssDisplay::tipOf (const Ess& ess) const
{
    lane::Tip tip { "S: " + lane::signedDb (ess.prominenceDb, 1) + " over your body", {}, isOutOfRange (ess) };

    // The order matters: in-range esses are dealt with before the last two cases, so what is not
    // above the range there must be below it.
    if (! hits.judged)
        tip.detail = agoText (ess.peakSeconds);
    else if (! tip.alert)
        tip.detail = "Like hit esses (" + signedGeneral (hits.low) + " to " + signedGeneral (hits.high) + " dB)";
    else if (ess.prominenceDb > hits.high)
        tip.detail = plot::oneDecimal (ess.prominenceDb - hits.high) + " dB louder than hit esses";
    else
        tip.detail = plot::oneDecimal (hits.low - ess.prominenceDb) + " dB under hit esses - de-essed too far?";

    return tip;
}

Hover EssDisplay::hoverAt (juce::Point<float> position) const
{
    constexpr float markAndLabelRows = 24.0f, bodyLineReach = 5.0f;
    const auto scale = layout();

    // Reaches 24 pixels above and below the plot, so the marks over it can be hovered too.
    if (! hasPicture() || ! scale.plot.expanded (0.0f, markAndLabelRows).contains (position))
        return {};

    // The body is 0 dB on this scale and has a line in each half. Taking the distance from the
    // centre first lets one test cover both.
    if (std::abs (std::abs (position.y - scale.plot.getCentreY()) - scale.halfHeight (0.0f)) < bodyLineReach)
        return { { "Your body (RMS)", "The vocal's typical level: each S is measured against it" } };

    if (const auto* ess = essNear (position))
        return { tipOf (*ess), juce::Point (times().xOf (ess->peakSeconds), scale.yAbove (ess->prominenceDb)) };

    return {};
}
