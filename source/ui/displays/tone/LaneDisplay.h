#pragma once

#include "ui/displays/common/PreviewFade.h"
#include "ui/displays/common/TabDisplay.h"
#include "ui/displays/tone/Pills.h"
#include "ui/displays/tone/Strands.h"
#include "ui/displays/tone/ToneBackdrop.h"
#include "ui/look/Layer.h"

class LaneAudioProcessor;

/** The TONE tab: the singer's tone curve against the lane's corridor, over a picture of all the hits' curves.
    It takes nothing from the verdict, but reads the processor's live tone block on every frame. */
class LaneDisplay : public TabDisplay
{
public:
    explicit LaneDisplay (const LaneAudioProcessor&, const HitStrands& songs = HitStrands::instance());

    /** Only for the legend: the averaging is the analysis's. */
    void setAveragingSeconds (float seconds);

    /** Fades in the curve as Lumbra would shape it. */
    void setPreview (bool on) { preview.on = on; }

    /** True from asking for a picture of the strands until it has arrived. */
    bool isRenderingStrands() const { return strands.isRendering(); }

    void advance (double nowMs) override;
    void visibilityChanged() override;

private:
    enum class Target
    {
        nothing,
        you,
        now,
        typicalHit,
        hitRange,
        overlay
    };

    bool updateLayers (float scale) override;
    void paintContent (juce::Graphics&) override;
    void pointerMoved (juce::Point<float> position) override { target = targetAt (position); }
    Hover hoverAt (juce::Point<float>) const override;

    void followVoice (double elapsedMs);
    void followReference (float laneShare, float overlayShare);
    ToneAxes axes() const;
    bool hasCurves() const;
    bands::Curve previewCurve() const;

    void paintVoice (juce::Graphics&) const;
    std::vector<Pill> pills() const;

    Target targetAt (juce::Point<float>) const;
    lane::Tip youTip (float hz) const;
    lane::Tip overlayTip (float hz) const;

    const LaneAudioProcessor& processor;
    const HitStrands& database;

    VoiceCurves voice;
    CorridorCurves corridor;
    OverlayCurve overlayCurve;
    PreviewFade preview;
    float averagingSeconds = 4.0f;
    Target target = Target::nothing;

    lane::Layer layer;
    Strands strands { *this, database };
};
