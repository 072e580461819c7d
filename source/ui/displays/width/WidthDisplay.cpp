/*
 * Takes verdicts in, keeps a smoothed current reading and paints the tab in layers. New data
 * replaces the history and the flags, each animation step moves the reading on, and painting reads
 * that state without changing it, apart from the goniometer's own. The chart painter is built
 * afresh from the current area, hits and phase flag at each use, so it should not be kept across a
 * change to them.
 */
#include "ui/displays/width/WidthDisplay.h"

#include "ui/displays/common/Legend.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/look/Easing.h"

void WidthDisplay::takeData (const DisplayData& data)
{
    const auto& verdict = data.verdict;

    history = WidthHistory (verdict);
    widthValid = verdict.widthValid;
    mono = verdict.mono;
    phaseProblem = verdict.phaseProblem;

    const auto broadband = widthOfSideToMid (verdict.widthBands[WidthBand::broadband].sideToMidDb);
    // There is a width for the whole take just when the verdict is valid, the track is not mono
    // and the figure is finite; otherwise no marker of the take's own is drawn.
    width = widthValid && ! mono && std::isfinite (broadband) ? std::optional (broadband) : std::nullopt;

    if (isFresh())
        nowValid = false;
}

bool WidthDisplay::animate (double elapsedSeconds)
{
    followReading (elapsedSeconds);

    // The goniometer runs at half the frame rate, and only while audio arrives.
    goniometerDue = isLive() && ! goniometerDue;

    if (const auto bounds = getGoniometerBounds(); goniometerDue && ! bounds.isEmpty())
        repaint (bounds.expanded (2.0f).getSmallestIntegerContainer());

    return false;
}

void WidthDisplay::followReading (double elapsedSeconds)
{
    constexpr double readingSeconds = 0.3, fadeSeconds = 0.2;
    constexpr float fadedOut = 0.01f;

    // The reading is taken one pixel ahead of the shown time, which is 0.02 s at 50 pixels per
    // second. The lower limit prevents a division by zero when the chart has no height.
    const auto onePixelSeconds = 1.0 / std::max (chart().scale.pixelsPerSecond(), 1.0f);
    const auto reading = history.readingAt (shownSeconds() + onePixelSeconds);
    nowValid = reading.has_value();

    // A reading still in view glides to its new value. Once it has faded out it jumps there
    // instead, so that it does not sweep in from where the last phrase ended. Without a reading
    // the old value stays while it fades.
    if (reading && nowFade > fadedOut)
        now = { easing::toward (now.width, reading->width, elapsedSeconds, readingSeconds),
                easing::toward (now.balance, reading->balance, elapsedSeconds, readingSeconds) };
    else if (reading)
        now = *reading;

    nowFade = easing::toward (nowFade, nowValid ? 1.0f : 0.0f, elapsedSeconds, fadeSeconds);
}

juce::Rectangle<int> WidthDisplay::dataRegion() const
{
    const auto bounds = getGoniometerBounds();

    // A tip may reach beyond the history, and changes or goes as that scrolls.
    return bounds.isEmpty() || isPointedAt() ? getLocalBounds() : getLocalBounds().withRight ((int) bounds.getX() - 3);
}

void WidthDisplay::referenceChanged()
{
    hits = hitRange (metricKeys::sideToMid);
}

bool WidthDisplay::updateLayers (float scale)
{
    const auto key = lane::hashCombine (0, hits.judged, hits.median, hits.low, hits.high, activePalette());

    return layer.ensure (*this, area(), scale, key, [this] (auto& g) { drawOverlay (g); });
}

void WidthDisplay::drawOverlay (juce::Graphics& g) const
{
    chart().paintFrame (g, area(), hitRange (metricKeys::sideToMid, 1.0f));

    if (const auto bounds = getGoniometerBounds(); ! bounds.isEmpty())
        Goniometer::paintFrame (g, bounds, hits);
}

void WidthDisplay::paintContent (juce::Graphics& g)
{
    // A repaint for the goniometer alone misses this region and so avoids building the ribbon's
    // paths again.
    if (g.clipRegionIntersects (dataRegion()))
        chart().paintRibbon (g, history, shownSeconds());

    // The overlay has to follow the ribbon, since its fades and hit band are meant to cover it.
    layer.draw (g);
    paintMarkers (g);

    if (const auto bounds = getGoniometerBounds(); g.clipRegionIntersects (bounds.getSmallestIntegerContainer()))
        goniometer.paintDots (g, *this, bounds, getLayerScale(), sampleSource);

    if (history.size() == 0 || ! isRunning())
        plot::paintEmptyText (g, "Play your vocal - the stereo image draws here as you sing", chart().scale.chart);

    paintHover (g);
    paintLegend (g, area(),
                 { { colour (Role::accent), "hit range" },
                   { colour (Role::accentLight), "highs" },
                   { colour (Role::lightGrey), "you" } });
}

void WidthDisplay::paintMarkers (juce::Graphics& g) const
{
    const auto painter = chart();

    // The overlay's median is in dB of side against mid, while the markers are placed by width.
    const auto artistDb = overlayMedian (metricKeys::sideToMid);
    painter.paintMarkers (g, width, artistDb ? std::optional (widthOfSideToMid (*artistDb)) : std::nullopt,
                          overlayName());

    if (mono && widthValid)
        painter.paintMonoNotice (g);

    if (phaseProblem)
        painter.paintPhaseNotice (g);
}
