/*
 * Animates and paints the tone plot: the live voice over the lane's corridor, an optional overlay
 * curve and the picture of the strands. On each frame, advance reads the processor, eases the
 * curves towards what it finds and asks for a repaint. updateLayers keeps the slowly changing
 * parts in a cached layer, and paintContent combines that layer with the moving ones. The strands
 * change sides: they are painted directly while they fade, and from the layer once they have
 * settled.
 */
#include "ui/displays/tone/LaneDisplay.h"

#include "analysis/LaneAudioProcessor.h"
#include "analysis/TimeStamp.h"
#include "grading/LetterCase.h"
#include "ui/displays/common/PlotPainting.h"

namespace
{
constexpr float pillHz = 14000.0f;
} // namespace

LaneDisplay::LaneDisplay (const LaneAudioProcessor& processorToRead, const HitStrands& songs)
    : processor (processorToRead),
      database (songs)
{
}

void LaneDisplay::setAveragingSeconds (float seconds)
{
    if (assignIfChanged (averagingSeconds, seconds))
        repaint();
}

void LaneDisplay::visibilityChanged()
{
    if (! isVisible())
        return;

    // The curves may be stale after a time out of sight, so they jump to the present state instead
    // of easing towards it. A share of 1 goes the whole way.
    voice.snap();
    followVoice (0.0);
    followReference (1.0f, 1.0f);
}

void LaneDisplay::advance (double nowMs)
{
    constexpr double laneMs = 80.0, overlayMs = 90.0;

    const auto elapsedSeconds = takeFrameStep (nowMs);
    const auto elapsedMs = elapsedSeconds * 1000.0;

    followVoice (elapsedMs);
    // The shares come from the time passed and not from a count of frames, so the easing does not
    // depend on the frame rate.
    followReference (easing::share (elapsedMs, laneMs), easing::share (elapsedMs, overlayMs));
    preview.advance (elapsedSeconds);
    strands.advance (elapsedMs);
    repaint();
}

void LaneDisplay::followVoice (double elapsedMs)
{
    constexpr juce::uint32 hearingMs = 150;
    constexpr float silenceDb = -120.0f;

    LTASAnalyzer::Snapshot block;
    const auto hasBlock = processor.toneAnalyser().readSnapshot (block);
    const auto levels = processor.getLevels();

    // Without a new block the voice gets a null pointer, and without valid levels it gets -120 dB
    // as silence. A signal counts as heard for 150 ms after its last moment, which bridges short
    // gaps.
    voice.advance ({ hasBlock ? &block : nullptr, isWithinLast (hearingMs, processor.lastSignalMs()),
                     levels.valid ? levels.rmsDb : silenceDb },
                   elapsedMs);
}

void LaneDisplay::followReference (float laneShare, float overlayShare)
{
    // Without a lane the corridor keeps its last state, while the overlay is still followed.
    if (const auto* lane = processor.currentLane())
        corridor.syncLane (*lane, getTolerance(), laneShare);

    overlayCurve.syncOverlay (getOverlay(), overlayShare);
}

ToneAxes LaneDisplay::axes() const
{
    const auto* lane = processor.currentLane();
    // The standard bands stand in while there is no lane, so the plot has axes from the start.
    return { area(), lane != nullptr ? lane->freqs_hz : bands::centresHz };
}

bool LaneDisplay::hasCurves() const
{
    return voice.isPrimed() && processor.currentLane() != nullptr;
}

bands::Curve LaneDisplay::previewCurve() const
{
    constexpr float keptDeviation = 0.3f;
    bands::Curve curve;

    // Keeps 0.3 of the voice's distance from the middle, then limits the result to the corridor.
    // With the middle at -20 dB and the voice at -10, that gives -17; a corridor top of -18 would
    // lower it to -18.
    for (size_t band = 0; band < curve.size(); ++band)
        curve[band] = juce::jlimit (corridor.bottom[band], corridor.top[band],
                                    juce::jmap (keptDeviation, corridor.middle[band], voice.you[band]));

    return curve;
}

bool LaneDisplay::updateLayers (float scale)
{
    // No frames reach a hidden display, so there is nothing to ease.
    if (! isShowing() || ! corridor.isSet)
        followReference (1.0f, 1.0f);

    const ToneBackdrop backdrop { axes(), processor.currentLane(), corridor, overlayCurve, database, averagingSeconds };

    if (backdrop.lane != nullptr)
        strands.requestStrands (backdrop.axes, backdrop.lane->key, scale);

    // The settled key is 0 until a picture has faded in. The combined key therefore changes when a
    // new picture arrives, which takes the strands out of the layer, and again when it settles,
    // which puts them back.
    return layer.ensure (*this, area(), scale, backdrop.contentKey() ^ strands.settledKey(),
                         [&] (juce::Graphics& g)
                         {
                             if (strands.settledKey() != 0)
                                 strands.draw (g);

                             backdrop.drawOverlay (g);
                         });
}

void LaneDisplay::paintContent (juce::Graphics& g)
{
    if (hasCurves() && voice.nowOpacity() > 0.0f)
    {
        g.setColour (overBackground (colour (Role::accentLight).withAlpha (0.12f * voice.nowOpacity())));
        g.fillPath (axes().areaUnder (voice.shownNow()));
    }

    // The counterpart of the test in updateLayers. Strands drawn both here and in the layer would
    // show twice as strong.
    if (strands.settledKey() == 0)
        strands.draw (g);

    layer.draw (g);

    if (hasCurves())
        paintVoice (g);
    else
        drawLabel (g, "Play your vocal - Auralyx listens for a few seconds", area(), regularFont (12.0f),
                   colour (Role::dimText).withMultipliedAlpha (0.7f), juce::Justification::centred);

    paintPills (g, pills(), axes().xOf (pillHz), area());
    paintHover (g, area());
}

void LaneDisplay::paintVoice (juce::Graphics& g) const
{
    const auto plotAxes = axes();
    const auto marker = colour (Role::marker);

    g.setColour (colour (Role::accentLight).withAlpha (0.7f * voice.nowOpacity()));
    g.strokePath (plotAxes.curvePath (voice.shownNow()), juce::PathStrokeType (1.0f));

    const auto you = plotAxes.curvePath (voice.you);
    // Each curve is stroked twice, first wide and faint as a glow and then narrow as the line
    // itself. The voice's strength follows the preview, whose curve comes later and so lies on
    // top.
    plot::strokeCurve (g, you, marker.withAlpha (0.13f * preview.strengthOfOriginal()), 7.0f);
    plot::strokeCurve (g, you, white().interpolatedWith (marker, 0.35f).withAlpha (preview.strengthOfOriginal()), 3.0f);

    if (preview.amount > 0.0f)
    {
        const auto shaped = plotAxes.curvePath (previewCurve());
        plot::strokeCurve (g, shaped, marker.withAlpha (0.2f * preview.amount), 10.0f);
        plot::strokeCurve (g, shaped, PreviewFade::lineColour().withAlpha (preview.amount), 3.2f);
    }
}

std::vector<Pill> LaneDisplay::pills() const
{
    const auto* lane = processor.currentLane();

    if (lane == nullptr)
        return {};

    // The height is read at pillHz, the frequency that also sets the pills' right end in
    // paintContent, so each tag starts out level with its own curve there.
    const auto yOf = [plotAxes = axes()] (const bands::Curve& curve)
    { return plotAxes.yOf (plotAxes.valueAt (curve, pillHz)); };
    std::vector<Pill> result;

    // The order of these entries decides which pill comes first when two have the same y, since
    // the stacking sorts stably.
    if (hasCurves())
        result.push_back ({ preview.isLabelled() ? "YOU NOW" : "YOU", colour (Role::marker), yOf (voice.you), true });

    if (hasCurves() && preview.isLabelled())
        result.push_back ({ "WITH Lumbra", PreviewFade::lineColour(), yOf (previewCurve()), true });

    result.push_back ({ letters::upperCase (lane->display), colour (Role::good), yOf (corridor.middle) });

    if (overlayCurve.isLabelled())
        result.push_back ({ letters::upperCase (overlayCurve.artist->name), overlayGold, yOf (overlayCurve.curve) });

    return result;
}
