#include "ui/displays/width/WidthChart.h"

#include "grading/LetterCase.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/common/Runs.h"
#include "ui/look/Layer.h"
#include "ui/look/Rendered.h"

namespace
{
using plot::Area;

struct Ribbon
{
    Ribbon (const WidthScale& scale, const WidthHistory& history, double shownSeconds)
    {
        const auto edge = [&] (int i, float offset) {
            return juce::Point (scale.xOf (history[i].balance + offset), scale.yOf (shownSeconds - history[i].seconds));
        };

        const auto addRun = [&] (int oldest, int newest)
        {
            if (shownSeconds - history[newest].seconds > WidthScale::spanSeconds + 1.0)
                return;

            juce::Path shape;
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
    const auto beside = [&] (int seconds) { return Area (0.0f, scale.yOf (seconds) - 7.0f, 38.0f, 14.0f); };
    const auto above = [&] (float position)
    { return Area (scale.xOf (position) - 30.0f, scale.plot.getY() - 17.0f, 60.0f, 14.0f); };

    g.setColour (colour (Role::grid).withAlpha (0.25f));
    plot::horizontalLine (g, scale.plot, scale.yOf (halfway));
    g.setColour (dimText.withAlpha (0.35f));
    plot::horizontalLine (g, scale.plot, scale.yOf (0));

    g.setFont (regularFont (9.0f));
    g.setColour (dimText.withAlpha (0.75f));

    for (const auto seconds : { halfway, WidthScale::spanSeconds })
        plot::textRight (g, juce::String (seconds) + " s", beside (seconds));

    g.setColour (dimText.withAlpha (0.9f));
    plot::textRight (g, "now", beside (0));
    plot::textCentred (g, "mono", above (0.0f));

    g.setFont (boldFont (10.0f));
    g.setColour (colour (Role::text).withAlpha (0.75f));
    plot::textCentred (g, "L", above (-1.0f));
    plot::textCentred (g, "R", above (1.0f));
}

constexpr float markerInset = 4.0f;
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
    const auto ownInk = colour (Role::marker).withAlpha (0.9f);
    const auto font = boldFont (10.5f);
    const auto labelBeside = [&] (float width, float top)
    {
        return Area (scale.xOf (width) + 5.0f, scale.chart.getY() + top, 0.0f, 14.0f)
            .withRight (scale.plot.getRight() + labelOverhang);
    };

    if (artistWidth)
    {
        g.setColour (plot::overlayInk());
        mirroredDashes (g, scale, *artistWidth, plot::overlayDashes, markerInset);
    }

    if (ownWidth)
    {
        g.setColour (ownInk);
        mirroredDashes (g, scale, *ownWidth, { 6.0f, 3.0f, 1.6f }, markerInset);
        plot::paintLabel (g, "you " + percentText (*ownWidth), labelBeside (*ownWidth, 6.0f).withWidth (90.0f), font,
                          ownInk);
    }

    if (artistWidth)
    {
        // A long name gives way, so that the figure is always there.
        const auto label = labelBeside (*artistWidth, 24.0f);
        const auto figure = " " + percentText (*artistWidth);
        const auto name =
            plot::shortened (font, letters::lowerCase (artistName), label.getWidth() - textWidth (font, figure));
        plot::paintLabel (g, name + figure, label, font, plot::overlayInk());
    }
}

void WidthChart::paintMonoNotice (juce::Graphics& g) const
{
    constexpr auto notice = "One mono track: nothing to spread. Measure the vocal bus to include doubles and effects.";

    const auto font = regularFont (10.0f);
    const auto width = std::min (textWidth (font, notice) + 24.0f, scale.chart.getWidth());
    const auto box = scale.chart.withSizeKeepingCentre (width, 22.0f);

    shapes::fillRounded (g, box, 6.0f, colour (Role::well).withAlpha (0.75f));
    g.setFont (font);
    g.setColour (colour (Role::text).withAlpha (0.85f));
    g.drawFittedText (notice, box.reduced (6.0f, 0.0f).toNearestInt(), juce::Justification::centred, 1, 0.8f);
}

void WidthChart::paintPhaseNotice (juce::Graphics& g) const
{
    const auto row = scale.chart.withTrimmedTop (markerInset).withHeight (14.0f);

    g.setFont (boldFont (9.5f));
    g.setColour (colour (Role::alert));
    plot::textLeft (g, "out of phase", row);
    plot::textRight (g, "out of phase", row);
}
