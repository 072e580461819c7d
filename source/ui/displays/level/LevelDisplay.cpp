/*
 * Turns each batch of data into a scrolling loudness plot on the left and a card on the right.
 * takeData stores the verdict and the newest points and refits the level axis; animate then eases
 * the axis, the preview and the masking values between batches. The grid and the card are cached
 * in layers, redrawn only when their keys change, while paintContent draws the moving parts afresh
 * around them. A LevelPlot is built on demand from the stored series, both for painting and for
 * finding what the pointer is on.
 */
#include "ui/displays/level/LevelDisplay.h"

#include "grading/LetterCase.h"
#include "grading/Statistics.h"
#include "ui/displays/common/History.h"
#include "ui/displays/common/Legend.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/level/GhostChart.h"
#include "ui/look/Rendered.h"

namespace
{
constexpr int spanSeconds = 10, gridStepDb = 10;
constexpr float spanDb = 30.0f;
constexpr size_t keptPoints = 120;
constexpr float margin = 14.0f, cardTitleHeight = 16.0f;

plot::Area insideOf (plot::Area card)
{
    return card.reduced (12.0f, 10.0f);
}
} // namespace

// The card takes 40 percent of the width left after the right margin, held between 240 and 360. An
// area 814 wide leaves 800, so the card is 320 wide.
juce::Rectangle<float> LevelDisplay::cardBounds() const
{
    auto content = area().withTrimmedTop (26.0f);
    content.removeFromRight (margin);
    content.removeFromBottom (8.0f);
    return content.removeFromRight (juce::jlimit (240.0f, 360.0f, 0.4f * content.getWidth()));
}

// Derived from the card, so the plot follows when the card's width changes. The width stops at
// zero when the card leaves no room.
juce::Rectangle<float> LevelDisplay::plotBounds() const
{
    return area().withWidth (std::max (cardBounds().getX() - margin, 0.0f));
}

juce::Rectangle<float> LevelDisplay::cardContent() const
{
    return insideOf (cardBounds()).withTrimmedTop (cardTitleHeight);
}

LevelAxis LevelDisplay::levelAxis() const
{
    return { 0.0f, plotBounds().getHeight(), axisTop.get(), spanDb };
}

LevelPlot LevelDisplay::levelPlot() const
{
    const auto bounds = plotBounds();
    return { series, bounds, timeAxis (bounds, spanSeconds), levelAxis(), hitsVsBeat };
}

void LevelDisplay::setSidechainStatus (SidechainStatus status)
{
    if (assignIfChanged (sidechainStatus, status))
        repaint();
}

void LevelDisplay::takeData (const DisplayData& data)
{
    const auto& verdict = data.verdict;

    // A connected sidechain is not enough: the verdict must also have found a beat in it.
    // Otherwise the card shows the routing message.
    sidechainExpected = data.sidechainPresent && verdict.beatPresent;
    masking.setMasking (verdict, isFresh());

    vocalLoudness = verdict.levelValid ? std::optional (verdict.vocalLoudness) : std::nullopt;
    usualLoudness.reset();

    if (verdict.movementValid)
        usualLoudness.emplace (verdict.movementP10Db, verdict.movementP90Db);

    // The series must be replaced before fitAxis runs, because the axis may be fitted to its
    // points.
    series = LevelSeries (history::newest (data.history, keptPoints));
    fitAxis (verdict);
}

// Chooses the top of the axis from the verdict's loudness, or from the median of the loud points
// while no usable verdict exists. The fit only sets where the axis should go; advancing it is left
// to animate.
void LevelDisplay::fitAxis (const LaneVerdict& verdict)
{
    constexpr float headroomDb = 12.0f;

    // Midway between the vocal and the beat, so that both fit.
    auto levelDb = verdict.vocalLoudness - (verdict.vsBeatValid ? verdict.vocalVsBeatDb / 2.0f : 0.0f);

    if (! verdict.levelValid || levelDb < unmeasuredLevelDb)
    {
        std::vector<float> sungLufs;

        for (size_t i = 0; i < series.points.size(); ++i)
            if (series.points[i].loud)
                sungLufs.push_back (series.vocalLine[i]);

        // With nothing sung there is nothing to fit, so the axis stays where it is.
        if (sungLufs.empty())
            return;

        levelDb = statistics::percentileAt (sungLufs, 0.5);
    }

    // The top is rounded up to an even number, so small changes of level seldom move it. A vocal
    // at -18 that is 4 dB over the beat gives -20, then -8 with headroom, and the plot covers -8
    // down to -38.
    axisTop.fit (levelDb, 2.0f * std::ceil ((levelDb + headroomDb) / 2.0f), isFresh());
}

void LevelDisplay::referenceChanged()
{
    hitsVsBeat = hitRange (metricKeys::levelVsBeat);

    for (auto& band : masking.bands)
    {
        band.hits = hitRange (metricKeys::relativeMasking[band.octave]);
        band.artistDb = overlayMedian (metricKeys::relativeMasking[band.octave]);
    }

    // Called after the loop, when the bands already hold their new ranges and medians.
    masking.updateMaskScale();
}

bool LevelDisplay::animate (double elapsedSeconds)
{
    // Masking changes touch only the card, so they repaint it alone and are left out of the return
    // value. The extra two pixels cover its edges.
    if (showsMasking() && masking.advance (elapsedSeconds))
        repaint (cardBounds().toNearestInt().expanded (2));

    // Advanced before the return statement, since the short circuit there would freeze the preview
    // while the axis moves.
    const auto previewMoved = preview.advance (elapsedSeconds);
    return axisTop.advance (elapsedSeconds) || previewMoved;
}

bool LevelDisplay::updateLayers (float scale)
{
    // Stored first for the same reason: both layers must be brought up to date even when the first
    // was redrawn.
    const auto gridRedrawn = updateGridLayer (scale);
    return updateCardLayer (scale) || gridRedrawn;
}

bool LevelDisplay::updateGridLayer (float scale)
{
    return gridLayer.ensure (*this, area(), scale, lane::hashCombine (0, axisTop.layerKey(), activePalette()),
                             [this] (auto& g) { paintGrid (g); });
}

void LevelDisplay::paintGrid (juce::Graphics& g) const
{
    lane::paintFloorShade (g, area(), area().getHeight());
    plot::paintLevelGrid (g, plotBounds(), levelAxis(), gridStepDb, "LUFS", spanSeconds);
}

bool LevelDisplay::updateCardLayer (float scale)
{
    // The key stands for what paintCard draws. Anything new that it reads needs a place here, or
    // the cached picture goes stale.
    auto key = lane::hashCombine (0, sidechainExpected, showsMasking(), (int) sidechainStatus, activePalette());

    if (showsMasking())
    {
        // Rounded to tenths of a dB, so that easing does not redraw the card for changes too small
        // to see: 12.34 and 12.31 both give 123.
        key = lane::hashCombine (key, std::round (masking.shownLowDb * 10.0f), std::round (masking.shownHighDb * 10.0f),
                                 overlayIdentity());

        // An uncovered band counts as zero, so changes in its dip do not redraw the card.
        for (const auto& band : masking.bands)
            key = lane::hashCombine (key, band.hits.judged, band.isCovered() ? masking.dipDb (band) : 0);
    }

    return cardLayer.ensure (*this, cardBounds(), scale, key, [this] (auto& g) { paintCard (g); });
}

void LevelDisplay::paintCard (juce::Graphics& g) const
{
    plot::paintCard (g, cardBounds());
    paintCardTitle (g);

    if (showsMasking())
    {
        MaskingChart (masking, cardContent()).paintFrame (g);
    }
    else if (sidechainExpected)
    {
        plot::paintParagraph (g, "Listening to the vocal over the beat...", cardContent(), regularFont (10.5f),
                              colour (Role::dimText).withAlpha (0.9f), { .mostLines = 2, .minimumScale = 0.9f });
    }
    else
    {
        // The message goes on top of the blurred chart, so the order matters.
        paintGhostChart (g, cardContent(), getLayerScale());
        SidechainMessage::of (sidechainStatus, currentHost()).paint (g, cardContent());
    }
}

void LevelDisplay::paintCardTitle (juce::Graphics& g) const
{
    constexpr auto title = "WHERE THE BEAT COVERS YOU";

    const auto titleFont = boldFont (10.5f);
    auto row = insideOf (cardBounds()).removeFromTop (cardTitleHeight);

    // Takes the title's width plus a gap of 10 off the row. The artist's name below is shortened
    // to what remains.
    drawLabel (g, title, row.removeFromLeft (textWidth (titleFont, title) + 10.0f), titleFont,
               colour (Role::dimText).brighter (0.2f));

    if (getOverlay() != nullptr && showsMasking())
    {
        const auto font = boldFont (9.5f);
        const auto name = juce::String::fromUTF8 ("◆ ") + letters::upperCase (overlayName());
        drawLabel (g, plot::shortened (font, name, row.getWidth()), row, font, overlayGold,
                   juce::Justification::centredRight);
    }
}

void LevelDisplay::paintContent (juce::Graphics& g)
{
    // Two points are the fewest that can form a segment.
    const auto hasHistory = series.points.size() >= 2 && isRunning();
    const auto frame = levelPlot();

    if (hasHistory)
        paintFills (g, frame);

    // The fills lie under the grid and the lines above it, so the grid stays visible through the
    // fills without cutting the curves.
    plot::drawAroundCard (g, gridLayer, cardBounds());

    if (hasHistory)
        paintLines (g, frame);
    else
        plot::paintEmptyText (g, "Play your vocal - its level draws here as you sing", plotBounds());

    // The values come after the cached card, because they can change without its frame being
    // redrawn.
    cardLayer.draw (g);

    if (showsMasking())
        MaskingChart (masking, cardContent()).paintValues (g);

    // A tip wider than the card would be cut off inside it.
    paintHover (g, overCard ? area().withTop (cardBounds().getY()).withRight (cardBounds().getRight()) : plotBounds());
    paintLegendItems (g);
}

void LevelDisplay::paintFills (juce::Graphics& g, const LevelPlot& frame) const
{
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (frame.area.toNearestInt());

    frame.paintVocalFill (g);
    frame.paintHitBand (g);

    // The usual range stands in for the hit band when there is no beat to compare with. Its louder
    // end is the upper edge, as y grows downwards.
    if (usualLoudness && ! series.hasBeat())
    {
        const auto range = frame.area.withTop (frame.levels.yOf (usualLoudness->getEnd()))
                               .withBottom (frame.levels.yOf (usualLoudness->getStart()));
        g.setColour (colour (Role::lightGrey).withAlpha (0.08f));
        g.fillRect (range);
        g.setColour (colour (Role::lightGrey).withAlpha (0.35f));
        plot::horizontalLine (g, range, range.getY());
        plot::horizontalLine (g, range, range.getBottom());
    }
}

void LevelDisplay::paintLines (juce::Graphics& g, const LevelPlot& frame) const
{
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (frame.area.toNearestInt());

    frame.paintBeatLines (g, overlayMedian (metricKeys::levelVsBeat));
    // The original line fades by the preview's state while the ridden line is drawn over it.
    frame.paintVocalLine (g, preview.strengthOfOriginal());

    if (preview.amount > 0.0f)
        frame.paintPreview (g, preview);

    if (vocalLoudness && ! series.hasBeat())
    {
        g.setColour (colour (Role::marker).withAlpha (0.7f));
        plot::dashedHorizontalLine (g, frame.area, frame.levels.yOf (*vocalLoudness), { 6.0f, 4.0f });
    }
}

void LevelDisplay::paintLegendItems (juce::Graphics& g) const
{
    std::vector<LegendItem> items;

    if (series.hasBeat())
        items = { { colour (Role::accent).withAlpha (0.6f), "hit range" },
                  { colour (Role::dimText).withAlpha (0.35f), "beat" } };
    else if (usualLoudness)
        items = { { colour (Role::lightGrey).withAlpha (0.4f), "your usual range" } };

    items.push_back ({ colour (Role::marker), "vocal" });
    paintLegend (g, area(), items);
}

// Fixes the moment and the target under the pointer. hoverAt reads these stored values, so this
// must run before it for a new position.
void LevelDisplay::pointerMoved (juce::Point<float> position)
{
    const auto frame = levelPlot();
    overCard = cardBounds().contains (position);
    hoverSeconds = frame.times.secondsAt (position.x);
    target = frame.targetAt (hoverSeconds, position.y);
}

Hover LevelDisplay::hoverAt (juce::Point<float> position) const
{
    if (overCard)
        return showsMasking() ? MaskingChart (masking, cardContent()).hoverAt (position) : Hover {};

    // The position only decides whether there is a tip. Its content comes from the stored moment,
    // so the mark travels with the line as the plot scrolls.
    return plotBounds().contains (position) ? levelPlot().hoverOf (target, hoverSeconds) : Hover {};
}
