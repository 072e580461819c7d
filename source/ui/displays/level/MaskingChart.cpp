/*
 * Draws one column per band, with a scale on the left and labels below, and answers what lies
 * under the mouse. The constructor divides the card into fixed areas; positions within them come
 * from the eased values, so painting and hovering agree while things move. The frame goes first
 * and the values on top of it. As the scale itself eases, the frame has to be painted again
 * whenever the scale moves.
 */
#include "ui/displays/level/MaskingChart.h"

#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/level/LevelPlot.h"

namespace
{
using plot::Area;

// Shared by the glow behind a covered column and the colour mixed for its track, so that the two
// match.
constexpr float coveredGlowAlpha = 0.08f;

/** The opaque colour of a track on the card, optionally tinted with the accent. */
juce::Colour maskTrackColour (bool covered, float accentAlpha)
{
    return lane::overlaidAll ({ colour (Role::alert).withAlpha (covered ? coveredGlowAlpha : 0.0f),
                                colour (Role::well).withAlpha (0.5f), colour (Role::accent).withAlpha (accentAlpha) },
                              plot::cardColour());
}

/** A slice of a bar around a y, reaching out on both sides. */
Area across (Area bar, float y, float overhang, float height)
{
    // The given y becomes the middle of the slice: a bar 20 wide with an overhang of 7 gives a
    // slice 34 wide, half its height above y and half below.
    return bar.expanded (overhang, 0.0f).withY (y - height / 2.0f).withHeight (height);
}

void paintUpArrow (juce::Graphics& g, juce::Point<float> tail, float headY)
{
    const auto head = tail.withY (headY);

    juce::Path arrow;
    arrow.startNewSubPath (tail);
    arrow.lineTo (head);
    // Screen y grows downwards, so the barbs sit 4 below the head. The path is stroked in whatever
    // colour the caller has set.
    arrow.startNewSubPath (head.translated (-3.5f, 4.0f));
    arrow.lineTo (head);
    arrow.lineTo (head.translated (3.5f, 4.0f));
    g.strokePath (arrow, shapes::roundStroke (1.5f));
}
} // namespace

// Keeps a reference to the masking, which must outlive the chart. Each cut shrinks what is left,
// so their order matters: the scale column goes before the labels, which gives the labels the same
// left and right edges as the chart. Content of 300 by 200 leaves a chart of 262 by 142.
MaskingChart::MaskingChart (const Masking& maskingToDraw, Area content) : masking (maskingToDraw)
{
    content.removeFromTop (8.0f);
    scaleColumn = content.removeFromLeft (38.0f);
    labels = content.removeFromBottom (44.0f).withTrimmedTop (2.0f);
    content.removeFromTop (2.0f);
    content.removeFromBottom (4.0f);
    chart = content;
}

float MaskingChart::yOf (float levelDb) const
{
    // Reads the shown ends of the scale, not the wanted ones, so bars, windows and hover areas all
    // glide together when the scale is refitted.
    return LevelAxis { chart.getY(), chart.getHeight(), masking.shownHighDb, masking.shownHighDb - masking.shownLowDb }
        .yOf (levelDb);
}

Area MaskingChart::cellOf (const Band& band) const
{
    const auto width = chart.getWidth() / (float) masking.bands.size();
    // The column comes from the band's address, so the argument must be an element of
    // masking.bands and not a copy. In a chart 262 wide a cell takes 52.4, and the third band
    // starts 104.8 from the left.
    return chart.withWidth (width).translated (width * (float) (&band - masking.bands.data()), 0.0f);
}

Area MaskingChart::barOf (const Band& band) const
{
    const auto cell = cellOf (band);
    // A cell of 52.4 gives a bar about 18.9 wide; one of 20 would give 7.2 and is held at 10.
    return cell.withSizeKeepingCentre (juce::jlimit (10.0f, 20.0f, cell.getWidth() * 0.36f), cell.getHeight());
}

void MaskingChart::paintFrame (juce::Graphics& g) const
{
    paintScale (g);

    for (const auto& band : masking.bands)
    {
        paintTrack (g, band);
        paintLabels (g, band);
    }
}

void MaskingChart::paintScale (juce::Graphics& g) const
{
    constexpr float widestFineScaleDb = 25.0f;

    // A scale from -10 to 10 spans 20 dB and gets a line every 5; one from -15 to 15 spans 30 and
    // gets -10, 0 and 10. Rounding the lowest line up to a multiple of the step keeps 0, where
    // vocal and beat are equal, on the grid.
    const auto stepDb = masking.shownHighDb - masking.shownLowDb <= widestFineScaleDb ? 5 : 10;
    const auto lowestDb = (int) std::ceil (masking.shownLowDb / (float) stepDb) * stepDb;

    for (auto levelDb = lowestDb; (float) levelDb <= masking.shownHighDb; levelDb += stepDb)
    {
        const auto y = yOf ((float) levelDb);
        const auto equal = levelDb == 0;

        g.setColour (equal ? colour (Role::dimText).withAlpha (0.55f) : colour (Role::grid).withAlpha (0.35f));

        if (equal)
            plot::dashedHorizontalLine (g, chart, y, { 3.0f, 3.0f });
        else
            plot::horizontalLine (g, chart, y);

        plot::paintAxisLabel (g, equal ? "= beat" : lane::signedNumber ((float) levelDb, 0),
                              { scaleColumn.getX() - 8.0f, y - 7.0f, scaleColumn.getWidth() + 2.0f, 14.0f },
                              equal ? 0.95f : 0.75f, juce::Justification::centredRight);
    }
}

void MaskingChart::paintTrack (juce::Graphics& g, const Band& band) const
{
    // The glow is inset 4 from the sides of the cell, which leaves a gap between neighbours, and
    // reaches 3 past its top and bottom.
    if (band.isCovered())
        shapes::fillRounded (g, cellOf (band).expanded (-4.0f, 3.0f), 5.0f,
                             colour (Role::alert).withAlpha (coveredGlowAlpha));

    shapes::fillRounded (g, barOf (band), 4.0f, maskTrackColour (band.isCovered(), 0.0f));
}

void MaskingChart::paintLabels (juce::Graphics& g, const Band& band) const
{
    // Takes its sides from the cell and its height from the label strip. Every addRow cuts its row
    // off the top, so the order of the calls is the order on screen. Three rows need 14 + 13 + 14
    // = 41 of the strip's 42.
    auto cell = cellOf (band).reduced (1.0f, 0.0f).withY (labels.getY()).withHeight (labels.getHeight());

    const auto addRow = [&] (const juce::String& text, const juce::Font& font, juce::Colour tint, float height)
    {
        drawFittedLabel (g, text, cell.removeFromTop (height).toNearestInt(), font, tint, 0.7f,
                         juce::Justification::centred);
    };

    const auto plain = band.hits.judged ? colour (Role::text).withAlpha (0.9f) : colour (Role::dimText);
    addRow (band.name, boldFont (10.0f), band.isCovered() ? colour (Role::alert) : plain, 14.0f);
    addRow (band.centre(), regularFont (10.0f), colour (Role::dimText), 13.0f);

    if (band.isCovered())
        addRow ("dip " + juce::String (masking.dipDb (band)) + " dB", boldFont (10.5f), colour (Role::alert), 14.0f);
}

void MaskingChart::paintValues (juce::Graphics& g) const
{
    for (const auto& band : masking.bands)
    {
        // The window is filled with an opaque colour, so it has to come before the tick and the
        // marker or it would hide them.
        if (band.hits.judged)
            paintWindow (g, band);

        // A band without a finite level gets no tick or marker, but can still show its window.
        if (masking.recentValid && std::isfinite (band.shownRecentDb))
        {
            g.setColour (colour (Role::accentLight).withAlpha (0.55f));
            g.fillRect (across (barOf (band), yOf (band.shownRecentDb), 2.0f, 1.2f));
        }

        if (std::isfinite (band.shownLevelDb))
            paintMarker (g, band);
    }
}

void MaskingChart::paintWindow (juce::Graphics& g, const Band& band) const
{
    constexpr float corner = 3.0f, thinnest = 3.0f;

    const auto bar = barOf (band);
    const auto top = yOfRelative (band.hits.high);
    // The high end has the smaller y and so forms the top. A very narrow range still gets a box 3
    // high, which grows downwards from that top.
    const auto window = bar.withY (top).withHeight (std::max (yOfRelative (band.hits.low) - top, thinnest));

    shapes::fillRounded (g, window, corner, maskTrackColour (band.isCovered(), 0.42f));
    shapes::outlineInside (g, window, corner, colour (Role::accent).withAlpha (0.85f));
    g.setColour (colour (Role::secondAccent).withAlpha (0.6f));
    plot::horizontalLine (g, bar.reduced (3.0f, 0.0f), yOfRelative (band.hits.median));

    // The diamond is placed by its own value and may lie outside the window.
    if (band.artistDb)
    {
        g.setColour (overlayGold);
        g.fillPath (plot::diamond ({ bar.getCentreX(), yOfRelative (*band.artistDb) }, 4.5f));
    }
}

void MaskingChart::paintMarker (juce::Graphics& g, const Band& band) const
{
    constexpr float arrowGap = 6.0f, shortestArrow = 9.0f;

    const auto bar = barOf (band);
    const auto y = yOf (band.shownLevelDb);
    const auto medianY = yOfRelative (band.hits.median);
    const auto tint = alertOr (Role::marker, band.isCovered());

    // Needed by the arrow, which strokes in the current colour; the rounded shapes below bring
    // their own.
    g.setColour (tint);

    // The arrow starts 6 above the marker and ends just under the median. With y = 100 and a
    // median at 80 there are 14 to fill and it is drawn; with the median at 86 only 8 remain, too
    // short for a legible arrow. A marker at or above the median gives a negative length and none.
    if (band.isCovered() && y - arrowGap - medianY >= shortestArrow)
        paintUpArrow (g, { bar.getCentreX(), y - arrowGap }, medianY + 1.0f);

    shapes::fillRounded (g, across (bar, y, 7.0f, 10.0f), 5.0f, tint.withAlpha (0.22f));
    shapes::fillRounded (g, across (bar, y, 5.0f, 4.0f), 2.0f, tint);
}

juce::String MaskingChart::judgementOf (const Band& band) const
{
    // A covered band is also a judged one, so the order of these two tests is free; the status is
    // read only once the band is known to be judged.
    if (band.isCovered())
        return "Covered: dip the beat about " + juce::String (masking.dipDb (band)) + " dB here";

    if (! band.hits.judged)
        return "Not graded - for context";

    return band.status == BandStatus::above ? "Clearer than the hits here" : "With the hits";
}

// The tests run in order of priority: labels, marker, recent tick, then window. A marker inside
// the window therefore answers before the window does. Hit testing uses the shown values, since
// those are what the user points at, while the texts quote the values they are easing towards.
Hover MaskingChart::hoverAt (juce::Point<float> position) const
{
    constexpr float markerReach = 8.0f, tickReach = 5.0f;

    const auto column = clampUnit ((position.x - chart.getX()) / chart.getWidth()) * (float) masking.bands.size();
    // Positions beyond the sides are clamped to the first or last band. The right edge gives
    // column 5, which the minimum brings back to 4.
    const auto& band = masking.bands[std::min ((size_t) column, masking.bands.size() - 1)];

    const auto head = juce::String (band.name) + " (" + band.centre() + ")";
    const auto markAt = [&] (float levelDb) { return juce::Point (barOf (band).getCentreX(), yOf (levelDb)); };
    const auto isNear = [&] (float levelDb, float reach)
    { return std::isfinite (levelDb) && std::abs (position.y - yOf (levelDb)) <= reach; };

    if (position.y > chart.getBottom())
        return { { head, juce::String (band.description) + ": vocal minus beat" } };

    // Both values are tested because the shown one keeps its last finite level when a new verdict
    // has none to quote.
    if (isNear (band.shownLevelDb, markerReach) && std::isfinite (band.levelDb))
        return { { head + ": you " + againstBeatText (band.levelDb), judgementOf (band), band.isCovered() },
                 markAt (band.shownLevelDb) };

    if (masking.recentValid && isNear (band.shownRecentDb, tickReach) && std::isfinite (band.recentDb))
        return { { head + ", the last 3 s: " + lane::signedDb (band.recentDb, 1),
                   "Right now against the beat (the bar is the song)" },
                 markAt (band.shownRecentDb) };

    if (band.hits.judged && yOfRelative (band.hits.high) <= position.y && position.y <= yOfRelative (band.hits.low))
        return { { "Hits keep " + juce::String (band.name) + " "
                       + lane::signedDbRange (band.hits.low + masking.referenceDb, band.hits.high + masking.referenceDb,
                                              1),
                   "Against the beat, at your vocal's level - your bar belongs in the box" } };

    return {};
}
