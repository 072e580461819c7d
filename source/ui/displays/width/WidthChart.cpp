/*
 * Paints the scrolling width history and what lies over it. Time runs vertically as age before the
 * shown moment, and stereo position runs horizontally from -1 to 1, with widths drawn mirrored
 * about the middle or about the balance. Ranges of the hits arrive in dB and are turned into
 * widths before they are placed, while the history and the marker widths already are widths. The
 * scale turns both axes into coordinates, and the caller decides the order in which ribbon, frame,
 * markers and notices are stacked.
 */
#include "ui/displays/width/WidthChart.h"

#include "grading/LetterCase.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/common/Runs.h"
#include "ui/look/Layer.h"
#include "ui/look/Rendered.h"

namespace
{
using plot::Area;
using Placing = juce::Justification;

// Turns the history into two paths: closed shapes for the width and open lines for the highs. A
// new run starts wherever a value is missing or a point does not follow the one before, so no
// shape bridges a gap.
struct Ribbon
{
    Ribbon (const WidthScale& scale, const WidthHistory& history, double shownSeconds)
    {
        const auto edge = [&] (int i, float offset) {
            // The height comes from the point's age, so the same history moves along as
            // shownSeconds grows.
            return juce::Point (scale.xOf (history[i].balance + offset), scale.yOf (shownSeconds - history[i].seconds));
        };

        const auto addRun = [&] (int oldest, int newest)
        {
            // A run is left out once even its newest point is a second past the span. The spare
            // second lets its tip leave the chart first.
            if (shownSeconds - history[newest].seconds > WidthScale::spanSeconds + 1.0)
                return;

            juce::Path shape;
            // The outline starts at a tip above the newest point, goes along the left edge to the
            // oldest, turns at a shorter tip below it and returns along the right edge. At 50
            // pixels per second the tips reach 15 and 4 pixels out, so even a run of one point
            // encloses an area.
            shape.startNewSubPath (edge (newest, 0.0f).translated (0.0f, -0.3f * scale.pixelsPerSecond()));

            for (auto i = newest; i >= oldest; --i)
                shape.lineTo (edge (i, -history[i].width));

            shape.lineTo (edge (oldest, 0.0f).translated (0.0f, 0.08f * scale.pixelsPerSecond()));

            for (auto i = oldest; i <= newest; ++i)
                shape.lineTo (edge (i, history[i].width));

            shape.closeSubPath();
            body.addPath (shape.createPathWithRoundedCorners (8.0f));
        };

        const auto addHighs = [&] (int oldest, int newest)
        {
            for (const auto side : { -1.0f, 1.0f })
            {
                highs.startNewSubPath (edge (oldest, side * history[oldest].highsWidth));

                for (auto i = oldest + 1; i <= newest; ++i)
                    highs.lineTo (edge (i, side * history[i].highsWidth));
            }
        };

        const auto follows = [&] (int i) { return history[i].followsPrevious; };
        runs::forEach (
            history.size(), [&] (int i) { return ! std::isnan (history[i].width); }, follows, addRun);
        // The highs have their own runs, because they can be missing where the width is present.
        runs::forEach (
            history.size(), [&] (int i) { return ! std::isnan (history[i].highsWidth); }, follows, addHighs);
    }

    juce::Path body, highs;
};

void mirroredLines (juce::Graphics& g, const WidthScale& scale, float width)
{
    for (const auto position : { -width, width })
        plot::verticalLine (g, scale.chart, scale.xOf (position));
}

void mirroredDashes (juce::Graphics& g, const WidthScale& scale, float width, plot::Dashes dashes, float inset)
{
    for (const auto position : { -width, width })
        plot::dashedVerticalLine (g, scale.chart.withTrimmedTop (inset), scale.xOf (position), dashes);
}

void paintFades (juce::Graphics& g, Area chart)
{
    const auto background = colour (Role::background);
    const auto fade = [&] (Area area, float topAlpha, float bottomAlpha)
    {
        g.setGradientFill (
            juce::ColourGradient::vertical (background.withAlpha (topAlpha), background.withAlpha (bottomAlpha), area));
        g.fillRect (area.expanded (4.0f, 0.0f));
    };

    // The long fade lets the lower part of the ribbon sink into the background, and the short one
    // softens its upper end over 10 units.
    fade (chart, 0.0f, 0.72f);
    fade (chart.withHeight (10.0f), 0.95f, 0.0f);
}

void paintGrid (juce::Graphics& g, const WidthScale& scale)
{
    for (const auto width : { 0.25f, 0.5f, 0.75f, 1.0f })
    {
        g.setColour (colour (Role::grid).withAlpha (width < 1.0f ? 0.22f : 0.55f));
        mirroredLines (g, scale, width);
    }

    g.setColour (colour (Role::dimText).withAlpha (0.45f));
    plot::verticalLine (g, scale.chart, scale.xOf (0.0f));
}

void paintHitBand (juce::Graphics& g, const WidthScale& scale, const HitRange& hits, const HitRange& core)
{
    const auto accent = colour (Role::accent);
    const auto narrowest = widthOfSideToMid (hits.low);
    const auto widest = widthOfSideToMid (hits.high);

    const auto fillBandPair = [&] (float inner, float outer, float alpha)
    {
        g.setColour (accent.withAlpha (alpha));
        g.fillRect (scale.strip (-outer, -inner));
        g.fillRect (scale.strip (inner, outer));
    };

    g.setColour (accent.withAlpha (0.05f));
    g.fillRect (scale.strip (-narrowest, narrowest));
    // The bands are laid over each other: where the core's alpha of 0.16 covers the 0.1 of the
    // whole range, the accent reaches about 0.24. The core is cut to the range so that it does not
    // spill past the lines drawn at its outer edge.
    fillBandPair (narrowest, widest, 0.1f);
    fillBandPair (std::max (widthOfSideToMid (core.low), narrowest), std::min (widthOfSideToMid (core.high), widest),
                  0.16f);

    g.setColour (accent.withAlpha (0.85f));
    mirroredLines (g, scale, widest);
    g.setColour (colour (Role::secondAccent).withAlpha (0.55f));
    mirroredDashes (g, scale, widthOfSideToMid (hits.median), { 5.0f, 4.0f }, 0.0f);

    plot::paintLabel (g, "hits " + percentNumber (narrowest) + "-" + percentText (widest),
                      { scale.xOf (widest) + 5.0f, scale.chart.getBottom() - 18.0f, 110.0f, 14.0f }, boldFont (10.0f),
                      accent.brighter (0.4f));
}

void paintLabels (juce::Graphics& g, const WidthScale& scale)
{
    constexpr int halfway = WidthScale::spanSeconds / 2;

    const auto dimText = colour (Role::dimText);
    // Both helpers centre a label on its value: half of the 14 height lies above the time's line,
    // and half of the 60 width to the left of the position.
    const auto beside = [&] (int seconds) { return Area (0.0f, scale.yOf (seconds) - 7.0f, 38.0f, 14.0f); };
    const auto above = [&] (float position)
    { return Area (scale.xOf (position) - 30.0f, scale.plot.getY() - 17.0f, 60.0f, 14.0f); };

    g.setColour (colour (Role::grid).withAlpha (0.25f));
    plot::horizontalLine (g, scale.plot, scale.yOf (halfway));
    g.setColour (dimText.withAlpha (0.35f));
    plot::horizontalLine (g, scale.plot, scale.yOf (0));

    for (const auto seconds : { halfway, WidthScale::spanSeconds })
        plot::paintAxisLabel (g, juce::String (seconds) + " s", beside (seconds), 0.75f, Placing::centredRight);

    plot::paintAxisLabel (g, "now", beside (0), 0.9f, Placing::centredRight);
    plot::paintAxisLabel (g, "mono", above (0.0f), 0.9f, Placing::centred);

    for (const auto& [side, position] : { std::pair ("L", -1.0f), std::pair ("R", 1.0f) })
        drawLabel (g, side, above (position), boldFont (10.0f), colour (Role::text).withAlpha (0.75f),
                   Placing::centred);
}

// Labels are 14 high, so a pitch of 18 leaves 4 between rows.
constexpr float markerInset = 4.0f, labelPitch = 18.0f;
constexpr float labelOverhang = 36.0f; // as far as the goniometer
} // namespace

void WidthChart::paintRibbon (juce::Graphics& g, const WidthHistory& history, double shownSeconds) const
{
    const Ribbon ribbon (scale, history, shownSeconds);

    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (scale.chart.toNearestInt());
    g.setColour (overBackground (colour (Role::lightGrey).withAlpha (0.62f)));
    g.fillPath (ribbon.body);

    if (hits.judged && ! ribbon.body.isEmpty())
    {
        const auto widest = widthOfSideToMid (hits.high);
        const auto outer = scale.chart.expanded (4.0f, 0.0f);

        const juce::Graphics::ScopedSaveState savedAgain (g);
        // With the ribbon itself as the clip, two plain rectangles colour just the parts beyond
        // the hits. If widest is 0.6, a point with balance 0.1 and width 0.55 reaches 0.65 on the
        // right, and its last 0.05 is coloured. The inner saved state ends with this block, so
        // that the highs' lines are not cut to the ribbon.
        g.reduceClipRegion (ribbon.body);
        g.setColour (overBackground (colour (Role::alert).withAlpha (0.75f)));
        g.fillRect (outer.withRight (scale.xOf (-widest)));
        g.fillRect (outer.withLeft (scale.xOf (widest)));
    }

    g.setColour (colour (Role::accentLight).withAlpha (0.8f));
    g.strokePath (ribbon.highs, juce::PathStrokeType (1.2f));
}

void WidthChart::paintFrame (juce::Graphics& g, Area display, const HitRange& oneSigmaHits) const
{
    // The fades come first because they are meant to dim the ribbon already painted, not the grid,
    // band and labels that follow.
    paintFades (g, scale.chart);
    lane::paintFloorShade (g, display, display.getHeight());
    paintGrid (g, scale);

    if (hits.judged)
        paintHitBand (g, scale, hits, oneSigmaHits);

    paintLabels (g, scale);
}

void WidthChart::paintMarkers (juce::Graphics& g, std::optional<float> ownWidth, std::optional<float> artistWidth,
                               const juce::String& artistName) const
{
    // The labels step down from under the phase notice: a take that has one is wide enough to reach it.
    const auto firstRow = scale.chart.getY() + 6.0f + (phaseProblem ? labelPitch : 0.0f);

    const auto ownInk = colour (Role::marker).withAlpha (0.9f);
    const auto font = boldFont (10.5f);
    // The label starts beside the right-hand line of its pair and ends at a fixed edge, so a wider
    // marker has less room for text.
    const auto labelBeside = [&] (float width, float top)
    { return Area (scale.xOf (width) + 5.0f, top, 0.0f, 14.0f).withRight (scale.plot.getRight() + labelOverhang); };

    // The artist's lines go under the take's own, and its label is painted last so that no dashes
    // cross it.
    if (artistWidth)
    {
        g.setColour (plot::overlayInk());
        mirroredDashes (g, scale, *artistWidth, plot::overlayDashes, markerInset);
    }

    if (ownWidth)
    {
        g.setColour (ownInk);
        mirroredDashes (g, scale, *ownWidth, { 6.0f, 3.0f, 1.6f }, markerInset);
        plot::paintLabel (g, "you " + percentText (*ownWidth), labelBeside (*ownWidth, firstRow).withWidth (90.0f),
                          font, ownInk);
    }

    if (artistWidth)
    {
        // A long name gives way, so that the figure is always there.
        const auto label = labelBeside (*artistWidth, firstRow + labelPitch);
        const auto figure = " " + percentText (*artistWidth);
        // The figure's width is set aside first: with 120 for the label and 30 for the figure, the
        // name is shortened to 90.
        const auto name =
            plot::shortened (font, letters::lowerCase (artistName), label.getWidth() - textWidth (font, figure));
        plot::paintLabel (g, name + figure, label, font, plot::overlayInk());
    }
}

void WidthChart::paintMonoNotice (juce::Graphics& g) const
{
    constexpr auto notice = "One mono track: nothing to spread. Measure the vocal bus to include doubles and effects.";
    constexpr float padding = 6.0f, lineHeight = 12.0f, minimumScale = 0.8f;

    const auto font = regularFont (10.0f);
    const auto fullWidth = textWidth (font, notice);
    // The box has room for the text and two paddings a side, but never outgrows the chart. A text
    // 400 wide needs 320 at the smallest scale, so it stays on one line while the box is wider
    // than 332.
    const auto width = std::min (fullWidth + 4.0f * padding, scale.chart.getWidth());

    // In a narrow window it takes a second line, so that the advice is not cut off.
    const auto lines = fullWidth * minimumScale < width - 2.0f * padding ? 1 : 2;
    // One line makes the box 22 high, two make it 34.
    const auto box = scale.chart.withSizeKeepingCentre (width, 10.0f + (float) lines * lineHeight);

    shapes::fillRounded (g, box, 6.0f, colour (Role::well).withAlpha (0.75f));
    plot::paintParagraph (g, notice, box.reduced (padding, 0.0f), font, colour (Role::text).withAlpha (0.85f),
                          { lines, minimumScale });
}

void WidthChart::paintPhaseNotice (juce::Graphics& g) const
{
    // This row ends 18 below the chart's top. The markers' first label moves down to 24 when there
    // is a phase problem, which keeps the two apart.
    const auto row = scale.chart.withTrimmedTop (markerInset).withHeight (14.0f);

    // Both notices share the full row and are told apart by their justification alone.
    for (const auto corner : { Placing::centredLeft, Placing::centredRight })
        plot::paintLabel (g, "out of phase", row, boldFont (9.5f), colour (Role::alert), corner);
}
