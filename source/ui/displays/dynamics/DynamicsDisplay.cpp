#include "ui/displays/dynamics/DynamicsDisplay.h"

#include "grading/Statistics.h"
#include "ui/displays/common/History.h"
#include "ui/displays/common/Legend.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/dynamics/ClipBadge.h"
#include "ui/look/Rendered.h"

namespace
{
constexpr int spanSeconds = 10;
constexpr float spanDb = 34.0f;
constexpr size_t keptPoints = 120;

/** The graded crest factor lies this far above the plain distance from body to peaks. */
constexpr float crestOffsetDb = 4.016f;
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

    crestValid = verdict.crestValid && std::isfinite (verdict.vocalRmsDb + verdict.crestDb);
    bodyDb = verdict.vocalRmsDb;
    crestDb = verdict.crestDb;
    clipPercent = verdict.seconds > shortestClipReadingSeconds ? std::optional (verdict.clipPercent) : std::nullopt;
    series = { verdict.spaceLeftSeries, verdict.spaceLeftPeakSeries, verdict.spaceTimes };
    points = history::newest (data.history, keptPoints);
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

    if (! crestValid || bodyDb < unmeasuredLevelDb)
    {
        std::vector<float> sungDb;

        for (size_t i = 0; i < points.size(); ++i)
            if (const auto smoothedDb = smoothedBodyDb (i); points[i].active && std::isfinite (smoothedDb))
                sungDb.push_back (smoothedDb);

        if (sungDb.empty())
            return;

        levelDb = statistics::percentileAt (sungDb, 0.5);
    }

    axisTop.fit (levelDb, 2.0f * std::round (levelDb / 2.0f) + headroomDb, isFresh());
}

float DynamicsDisplay::smoothedBodyDb (size_t point) const
{
    constexpr size_t reach = 2;
    float sumDb = 0.0f, count = 0.0f;

    for (auto i = point - std::min (point, reach); i < std::min (point + reach + 1, points.size()); ++i)
    {
        // Neighbours across a gap in the frames are left out.
        if (points[i].frameIndex - points[point].frameIndex == (int) i - (int) point && std::isfinite (points[i].rmsDb))
        {
            sumDb += points[i].rmsDb;
            count += 1.0f;
        }
    }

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
    return levels().yOf (bodyDb + crest - crestOffsetDb);
}

std::optional<DynamicsDisplay::BandGeometry> DynamicsDisplay::bandGeometry() const
{
    if (! crestValid || points.size() < 2)
        return {};

    return BandGeometry { yOfCrest (crestDb), levels().yOf (bodyDb), yOfCrest (hitCrest.high), yOfCrest (hitCrest.low),
                          ! hitCrest.valid || hitCrest.contains (crestDb) };
}

bool DynamicsDisplay::updateLayers (float scale)
{
    if (! layer.needsDrawing (*this, area(), scale, lane::hashCombine (0, axisTop.layerKey(), activePalette())))
        return false;

    const auto context = layer.graphics();
    auto& g = *context;
    lane::paintFloorShade (g, area(), area().getHeight());
    plot::paintLevelGrid (g, area(), levels(), 6, "dB", spanSeconds);
    return true;
}

void DynamicsDisplay::paintContent (juce::Graphics& g)
{
    if (hasHistory())
        series.paint (g, times(), levels());

    layer.draw (g);

    if (const auto geometry = bandGeometry())
    {
        g.setFont (plot::boldFont (10.5f));
        paintHitBand (g, *geometry);
        paintArtistLine (g);
        paintOwnLines (g, *geometry);
    }

    if (! hasHistory())
        plot::paintEmptyText (g, "Play your vocal - its peaks and body draw here as you sing", area());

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
    g.fillRect (area().withTop (geometry.bandTop).withBottom (geometry.bandBottom));

    g.setColour (accent.withAlpha (0.9f));
    plot::horizontalLine (g, area(), geometry.bandTop);
    plot::horizontalLine (g, area(), geometry.bandBottom);

    g.setColour (colour (Role::secondAccent).withAlpha (0.7f));
    plot::dashedHorizontalLine (g, area(), yOfCrest (hitCrest.median), { 4.0f, 3.0f });

    g.setColour (accent.brighter (0.4f));
    plot::textRight (g, "where hit peaks sit", { area().getRight() - 170.0f, geometry.bandTop + 2.0f, 160.0f, 14.0f });
}

void DynamicsDisplay::paintArtistLine (juce::Graphics& g) const
{
    const auto artistCrestDb = overlayMedian (metricKeys::crest);

    if (! artistCrestDb)
        return;

    const auto y = yOfCrest (*artistCrestDb);
    g.setColour (overlayGold.withAlpha (0.9f));
    plot::dashedHorizontalLine (g, area(), y, plot::overlayDashes);
    plot::textCentred (g, getOverlay()->name + "  " + plot::oneDecimal (*artistCrestDb) + " dB",
                       area().withY (y - 16.0f).withHeight (14.0f));
}

void DynamicsDisplay::paintOwnLines (juce::Graphics& g, const BandGeometry& geometry) const
{
    constexpr float silentBodyDb = -95.0f;

    if (bodyDb > silentBodyDb)
    {
        g.setColour (colour (Role::lightGrey).withAlpha (0.75f));
        plot::dashedHorizontalLine (g, area(), geometry.bodyY, { 6.0f, 4.0f, 1.2f });
        plot::textLeft (g, "your body (RMS)", { 8.0f, geometry.bodyY + 3.0f, 140.0f, 14.0f });
    }

    const auto peaks = colour (geometry.peaksInRange ? Role::marker : Role::alert);
    g.setColour (peaks.withAlpha (0.18f));
    g.fillRect (area().withY (geometry.peaksY - 3.0f).withHeight (6.0f));
    g.setColour (peaks);
    g.fillRect (area().withY (geometry.peaksY - 1.0f).withHeight (2.0f));
    plot::textLeft (g, "your peaks  " + plot::oneDecimal (crestDb) + " dB",
                    { 8.0f, geometry.peaksY - 17.0f, 200.0f, 14.0f });
}
