/*
 * Feeds the scrolling phrase plot and the card beside it, and decides what has to be redrawn.
 * takeData() copies the verdict's levels and endings and picks the ending for the card. The grid
 * and the card are kept in layers that are redrawn when their key, size or scale changes, while
 * the phrases are painted afresh in paintContent(). Hovering and painting both build their
 * PhrasePlot through phrasePlot(), so they share the same geometry.
 */
#include "ui/displays/space/SpaceDisplay.h"

#include "ui/displays/common/Legend.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/look/Rendered.h"

namespace
{
constexpr int spanSeconds = 4;
constexpr float margin = 14.0f;
constexpr float legendRowHeight = 26.0f;
} // namespace

juce::Rectangle<float> SpaceDisplay::cardBounds() const
{
    auto content = area().reduced (margin, 0.0f).withTrimmedTop (legendRowHeight);
    content.removeFromBottom (8.0f);
    // The card takes 32% of the width within fixed limits: from 700 px it gets 224, and from 1000
    // px it gets 270.
    return content.removeFromRight (juce::jlimit (190.0f, 270.0f, 0.32f * content.getWidth()));
}

juce::Rectangle<float> SpaceDisplay::plotBounds() const
{
    constexpr float timeRowHeight = 20.0f;

    // Two margins come off the card's left edge, one for the plot's own left side and one for the
    // gap before the card. A very small window gives an empty plot, not a negative size.
    return { margin, legendRowHeight, std::max (cardBounds().getX() - 2.0f * margin, 0.0f),
             std::max (area().getHeight() - legendRowHeight - timeRowHeight, 0.0f) };
}

// The result refers to phrases and corridor instead of copying them, so it is built anew for each
// use and not kept.
PhrasePlot SpaceDisplay::phrasePlot() const
{
    return { phrases, corridor, plotBounds(), timeAxis (plotBounds(), spanSeconds), levelTop.get() };
}

void SpaceDisplay::takeData (const DisplayData& data)
{
    constexpr float silenceDb = -110.0f;
    const auto& verdict = data.verdict;

    phrases.levelsDb = verdict.spaceLevelSeries;
    phrases.times = { verdict.spaceTimes, StepTimes().stepSeconds, verdict.analysedSeconds };
    phrases.loudestDb = verdict.spaceMaxLevelDb;
    phrases.endings.clear();

    // Without a step length from the verdict, the default one set above stays.
    if (verdict.spaceSubBlockSeconds > 0.0)
        phrases.times.stepSeconds = verdict.spaceSubBlockSeconds;

    std::vector<std::int64_t> ids;

    for (const auto& ending : verdict.spaceEndings)
    {
        // Endings without a measured tail are tracked as arrivals too, though only measured ones
        // are drawn.
        ids.push_back (ending.absoluteIndex);

        if (ending.tailMeasured)
            phrases.endings.push_back (ending);
    }

    corridorGrowth.update (ids, data.nowMs, isFresh());
    lastEnding = LastEnding::of (verdict, corridor);

    if (lastEnding)
        cardHighlight.update ({ lastEnding->id }, data.nowMs, isFresh());

    // Near silence would drag the top of the scale down, so it keeps its last value then.
    if (phrases.loudestDb > silenceDb)
        levelTop.fit (phrases.loudestDb, isFresh());
}

bool SpaceDisplay::animate (double)
{
    return corridorGrowth.isFading (nowMs()) || cardHighlight.isFading (nowMs());
}

void SpaceDisplay::referenceChanged()
{
    corridor = TailCorridor (
        { hitRange (metricKeys::tail100), hitRange (metricKeys::tail200), hitRange (metricKeys::tail300) });
    // The card's key does not cover the corridor, so a new one would not show unless the layer is
    // dropped here.
    cardLayer.release();
}

bool SpaceDisplay::updateLayers (float scale)
{
    // Stored first so that both updates run. Joined directly with ||, a redrawn plot would skip
    // the card.
    const auto plotRedrawn = updatePlotLayer (scale);
    return updateCardLayer (scale) || plotRedrawn;
}

bool SpaceDisplay::updatePlotLayer (float scale)
{
    return plotLayer.ensure (*this, area(), scale, lane::hashCombine (0, activePalette()),
                             [this] (auto& g) { paintGrid (g); });
}

void SpaceDisplay::paintGrid (juce::Graphics& g) const
{
    const auto bounds = plotBounds();
    lane::paintFloorShade (g, area(), area().getHeight());
    plot::paintSecondsGrid (g, bounds, spanSeconds);
    plot::paintTimeLabels (g, bounds.withY (bounds.getBottom() + 4.0f).withHeight (14.0f), spanSeconds, 0.8f);
}

bool SpaceDisplay::updateCardLayer (float scale)
{
    // The key has to cover what the card shows of the ending. A missing tail level counts as the
    // lowest float, which no real level equals.
    auto key = lane::hashCombine (0, activePalette(), lastEnding.has_value());

    if (lastEnding)
    {
        key = lane::hashCombine (key, lastEnding->tailInRange);
        key = lane::hashCombine (key, lastEnding->tailDb.value_or (std::numeric_limits<float>::lowest()));

        for (const auto levelDb : lastEnding->curveDb)
            key = lane::hashCombine (key, levelDb);
    }

    return cardLayer.ensure (*this, cardBounds(), scale, key, [this] (auto& g) { paintCard (g); });
}

void SpaceDisplay::paintCard (juce::Graphics& g) const
{
    LastEndingCard { lastEnding, corridor, overlayMedian (metricKeys::tail100), overlayName() }.paint (g, cardBounds());
}

void SpaceDisplay::paintContent (juce::Graphics& g)
{
    // The order is the stacking: the phrases lie under the grid's layer, and the highlight, hover
    // and legend come after the card.
    paintPhrases (g);
    plot::drawAroundCard (g, plotLayer, cardBounds());
    cardLayer.draw (g);
    paintCardHighlight (g);
    paintHover (g);
    paintLegend (g, area(),
                 { { colour (Role::accent), "hit range" },
                   { colour (Role::accentLight), "your tail" },
                   { colour (Role::lightGrey), "phrase" } });
}

void SpaceDisplay::paintPhrases (juce::Graphics& g) const
{
    if (phrases.levelsDb.size() < 2 || ! isRunning())
    {
        plot::paintEmptyText (g, "Play your vocal - phrases draw here as you sing", plotBounds());
        return;
    }

    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (plotBounds().toNearestInt());

    const auto frame = phrasePlot();
    frame.paintBand (g);
    frame.paintCorridors (g, corridorGrowth, nowMs());
}

void SpaceDisplay::paintCardHighlight (juce::Graphics& g) const
{
    // Falls from 1 to 0 after a new ending arrives. Halfway, the outline has an alpha of 0.45 and
    // is 1.5 px wide.
    const auto strength = lastEnding ? 1.0f - cardHighlight.progress (lastEnding->id, nowMs()) : 0.0f;

    if (strength <= 0.0f)
        return;

    g.setColour (colour (Role::accent).withAlpha (0.9f * strength));
    g.drawRoundedRectangle (cardBounds().reduced (0.5f), plot::cardCorner, 1.0f + strength);
}

void SpaceDisplay::pointerMoved (juce::Point<float> position)
{
    // The time is kept rather than the x, so a resting pointer stays with its phrase as the plot
    // scrolls.
    hoverSeconds = phrasePlot().axis.secondsAt (position.x);
}

Hover SpaceDisplay::hoverAt (juce::Point<float> position) const
{
    if (isRunning() && plotBounds().contains (position))
        return phrasePlot().hoverAt (position, hoverSeconds);

    // The card holds its ending after playback stops, so unlike the plot it answers without
    // isRunning().
    if (lastEnding && cardBounds().contains (position))
        return { { "The last phrase ending, held", "Your tail (the blue line) against where hit tails ring out" } };

    return {};
}
