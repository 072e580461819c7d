/*
 * Shows the vocal's recent levels against horizontal lines for its body, its peaks and the range
 * of the hits. New data is copied from the verdict and the history, and the vertical axis is then
 * fitted to the body level. Each paint derives its time axis, level axis and line positions afresh
 * from that state, so that painting and hovering agree on where things lie. The grid sits in a
 * cached layer, between the moving series and the lines drawn over it.
 */
#include "ui/displays/dynamics/DynamicsDisplay.h"

#include "grading/Statistics.h"
#include "ui/displays/common/History.h"
#include "ui/displays/common/Legend.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/dynamics/ClipBadge.h"
#include "ui/look/Rendered.h"

namespace
{
constexpr int spanSeconds = 10, gridStepDb = 6;
constexpr float spanDb = 34.0f;
// The history kept for hovering, for the axis fallback and for telling whether there is anything
// to show; the painted outlines come from the verdict's series.
constexpr size_t keptPoints = 120;

/** The graded crest factor lies this far above the plain distance from body to peaks. */
constexpr float crestOffsetDb = 4.016f;

// At or below this level the body line and its label are left out; the initial bodyDb of -96 falls
// under it.
constexpr float silentBodyDb = -95.0f;

juce::Colour bodyInk()
{
    return colour (Role::lightGrey).withAlpha (0.75f);
}
} // namespace

void DynamicsDisplay::clear()
{
    points.clear();
    stopClock();
    axisTop.forget();
    repaint();
}

void DynamicsDisplay::takeData (const DisplayData& data)
{
    constexpr float shortestClipReadingSeconds = 0.5f;
    const auto& verdict = data.verdict;

    // A NaN or infinity in either value makes the sum non-finite, so one test covers both.
    crestValid = verdict.crestValid && std::isfinite (verdict.vocalRmsDb + verdict.crestDb);
    bodyDb = verdict.vocalRmsDb;
    crestDb = verdict.crestDb;
    // Up to half a second of audio gives no reading, and the badge is then not painted at all.
    clipPercent = verdict.seconds > shortestClipReadingSeconds ? std::optional (verdict.clipPercent) : std::nullopt;
    series = { verdict.spaceLeftSeries, verdict.spaceLeftPeakSeries, verdict.spaceTimes };
    points = history::newest (data.history, keptPoints);
    // Comes last because it reads the body level, crestValid and the points set above.
    fitAxis();
}

void DynamicsDisplay::referenceChanged()
{
    hitCrest = hitRange (metricKeys::crest);
}

void DynamicsDisplay::fitAxis()
{
    constexpr float headroomDb = 24.0f;
    auto levelDb = bodyDb;

    // Without a usable body level from the verdict, the axis goes by the middle of the smoothed
    // levels of the points marked active.
    if (! crestValid || bodyDb < unmeasuredLevelDb)
    {
        std::vector<float> sungDb;

        for (size_t i = 0; i < points.size(); ++i)
            if (const auto smoothedDb = smoothedBodyDb (i); points[i].active && std::isfinite (smoothedDb))
                sungDb.push_back (smoothedDb);

        // With nothing to go by, the axis stays where it is.
        if (sungDb.empty())
            return;

        levelDb = statistics::percentileAt (sungDb, 0.5);
    }

    // Rounding to 2 dB steps keeps small changes of the body from moving the axis. A body at -19.3
    // dB rounds to -20 and puts the top at +4; with a span of 34 dB the bottom is then -30.
    axisTop.fit (levelDb, 2.0f * std::round (levelDb / 2.0f) + headroomDb, isFresh());
}

float DynamicsDisplay::smoothedBodyDb (size_t point) const
{
    constexpr size_t reach = 2;
    float sumDb = 0.0f, count = 0.0f;

    // Covers up to two points on each side. The index is unsigned, so no more than the point's own
    // index is subtracted: point 1 starts at 0 instead of wrapping round.
    for (auto i = point - std::min (point, reach); i < std::min (point + reach + 1, points.size()); ++i)
    {
        // Neighbours across a gap in the frames are left out.
        if (points[i].frameIndex - points[point].frameIndex == (int) i - (int) point && std::isfinite (points[i].rmsDb))
        {
            sumDb += points[i].rmsDb;
            count += 1.0f;
        }
    }

    // Gives NaN (0 / 0) when no point in reach has a finite level. fitAxis tests for that;
    // pointHover has already made sure that the point's own level is finite.
    return sumDb / count;
}

TimeAxis DynamicsDisplay::times() const
{
    return timeAxis (area(), spanSeconds);
}

LevelAxis DynamicsDisplay::levels() const
{
    return { 0.0f, area().getHeight(), axisTop.get(), spanDb };
}

float DynamicsDisplay::yOfCrest (float crest) const
{
    // The offset turns a graded crest back into a distance that can be drawn: with the body at -20
    // dB, a crest of 12 lies at -20 + 12 - 4.016 = -12.016 dB.
    return levels().yOf (bodyDb + crest - crestOffsetDb);
}

std::optional<DynamicsDisplay::BandGeometry> DynamicsDisplay::bandGeometry() const
{
    // An empty result switches off the band, the lines, their labels and their hover targets
    // together.
    if (! crestValid || points.size() < 2)
        return {};

    // The high crest gives the band's top, as louder levels lie further up. Without a valid hit
    // range the peaks count as in range, so they are not shown as an alert.
    return BandGeometry { yOfCrest (crestDb), levels().yOf (bodyDb), yOfCrest (hitCrest.high), yOfCrest (hitCrest.low),
                          ! hitCrest.valid || hitCrest.contains (crestDb) };
}

bool DynamicsDisplay::updateLayers (float scale)
{
    // The grid changes with the axis position and the palette, so both belong in the key; anything
    // else that paintGrid comes to depend on must be added to it.
    return layer.ensure (*this, area(), scale, lane::hashCombine (0, axisTop.layerKey(), activePalette()),
                         [this] (auto& g) { paintGrid (g); });
}

void DynamicsDisplay::paintGrid (juce::Graphics& g) const
{
    lane::paintFloorShade (g, area(), area().getHeight());
    plot::paintLevelGrid (g, area(), levels(), gridStepDb, "dB", spanSeconds);
}

void DynamicsDisplay::paintContent (juce::Graphics& g)
{
    // The series goes under the grid layer, which leaves the grid lines visible across the filled
    // outlines.
    if (hasHistory())
        series.paint (g, times(), levels());

    layer.draw (g);

    if (const auto geometry = bandGeometry())
    {
        paintHitBand (g, *geometry);
        paintLines (g, *geometry);
        paintLabels (g, *geometry);
    }

    if (! hasHistory())
        plot::paintEmptyText (g, "Play your vocal - its peaks and body draw here as you sing", area());

    // The highlight goes under the hover tip, so the tip stays readable.
    paintHoverBand (g);
    paintHover (g, area());
    paintLegend (g, area(),
                 { { colour (Role::accent), "hit range" },
                   { colour (Role::accentLight), "peaks" },
                   { colour (Role::lightGrey), "body (RMS)" } });

    if (clipPercent)
        paintClipBadge (g, area(), *clipPercent);
}

void DynamicsDisplay::paintHitBand (juce::Graphics& g, const BandGeometry& geometry) const
{
    if (! hitCrest.valid)
        return;

    const auto accent = colour (Role::accent);
    g.setColour (accent.withAlpha (0.2f));
    // Top and bottom are set as absolute heights, while the left and right edges stay those of the
    // display.
    g.fillRect (area().withTop (geometry.bandTop).withBottom (geometry.bandBottom));

    g.setColour (accent.withAlpha (0.9f));
    plot::horizontalLine (g, area(), geometry.bandTop);
    plot::horizontalLine (g, area(), geometry.bandBottom);

    g.setColour (colour (Role::secondAccent).withAlpha (0.7f));
    plot::dashedHorizontalLine (g, area(), yOfCrest (hitCrest.median), { 4.0f, 3.0f });
}

void DynamicsDisplay::paintLines (juce::Graphics& g, const BandGeometry& geometry) const
{
    if (const auto artistCrestDb = overlayMedian (metricKeys::crest))
    {
        g.setColour (plot::overlayInk());
        plot::dashedHorizontalLine (g, area(), yOfCrest (*artistCrestDb), plot::overlayDashes);
    }

    if (bodyDb > silentBodyDb)
    {
        g.setColour (bodyInk());
        plot::dashedHorizontalLine (g, area(), geometry.bodyY, { 6.0f, 4.0f, 1.2f });
    }

    // The peaks line turns to the alert colour outside the hit range. It is drawn as a faint strip
    // 6 pixels high with a solid core of 2, both centred on peaksY.
    const auto peaks = alertOr (Role::marker, ! geometry.peaksInRange);
    g.setColour (peaks.withAlpha (0.18f));
    g.fillRect (area().withY (geometry.peaksY - 3.0f).withHeight (6.0f));
    g.setColour (peaks);
    g.fillRect (area().withY (geometry.peaksY - 1.0f).withHeight (2.0f));
}

void DynamicsDisplay::paintLabels (juce::Graphics& g, const BandGeometry& geometry) const
{
    using Placing = juce::Justification;
    constexpr float rowHeight = 14.0f, rowWithMargins = 18.0f;

    // The rows start clear of the scale's labels, which the lines pass as they move.
    const auto room = area().withTrimmedLeft (48.0f).withTrimmedRight (10.0f);
    const auto label =
        [&, font = boldFont (10.5f)] (const juce::String& text, float top, juce::Colour ink, Placing placing)
    { plot::paintLabel (g, text, room.withY (top).withHeight (rowHeight), font, ink, placing); };

    // A line at the very top has its label under it.
    const auto above = [] (float lineY, float gap)
    { return lineY >= rowHeight + gap ? lineY - gap - rowHeight : lineY + gap; };

    // A peaks line from 0 to just under 18 pixels below the band's top would run through the
    // band's label, which then moves under that line: with the band at 50 and the peaks at 60, the
    // label starts at 64 instead of 52.
    const auto peaksCrossLabel = juce::isPositiveAndBelow (geometry.peaksY - geometry.bandTop, rowWithMargins);

    if (hitCrest.valid)
        label ("where hit peaks sit", (peaksCrossLabel ? geometry.peaksY + 2.0f : geometry.bandTop) + 2.0f,
               colour (Role::accent).brighter (0.4f), Placing::centredRight);

    if (const auto artistCrestDb = overlayMedian (metricKeys::crest))
        label (getOverlay()->name + "  " + plot::oneDecimal (*artistCrestDb) + " dB",
               above (yOfCrest (*artistCrestDb), 2.0f), plot::overlayInk(), Placing::centred);

    if (bodyDb > silentBodyDb)
        label ("your body (RMS)", geometry.bodyY + 3.0f, bodyInk(), Placing::centredLeft);

    label ("your peaks  " + plot::oneDecimal (crestDb) + " dB", above (geometry.peaksY, 3.0f),
           alertOr (Role::marker, ! geometry.peaksInRange), Placing::centredLeft);
}
