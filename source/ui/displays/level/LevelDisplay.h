/*
 * Holds the state behind the plot and its card: the latest series and verdict values, the eased
 * axis, the masking data, the preview and two cached layers. New data and a changed reference
 * update this state, animation moves it along, and the const paint methods only read it. Geometry
 * is computed on request from the display's area, so it needs no refresh after a resize.
 */
#pragma once

#include "ui/displays/common/ScrollingDisplay.h"
#include "ui/displays/level/LevelPlot.h"
#include "ui/displays/level/MaskingChart.h"
#include "ui/displays/level/SidechainMessage.h"
#include "ui/look/Layer.h"

/** The LEVEL tab: ten seconds of the vocal's loudness against the beat, and a card that shows where the beat
    covers it, or how to route one. */
class LevelDisplay : public ScrollingDisplay
{
public:
    void setSidechainStatus (SidechainStatus);

    /** Fades in the vocal as Halvenn would ride it. */
    void setPreview (bool on) { preview.on = on; }

    /* Only the axis is reset here. The series and the verdict values stay until the next data
       arrives. */
    void clear() override { axisTop.forget(); }

    juce::Rectangle<float> plotBounds() const;
    juce::Rectangle<float> cardBounds() const;

private:
    void takeData (const DisplayData&) override;
    bool animate (double elapsedSeconds) override;
    juce::Rectangle<int> scrollingPart() const override { return plotBounds().getSmallestIntegerContainer(); }
    void referenceChanged() override;
    bool updateLayers (float scale) override;
    void paintContent (juce::Graphics&) override;
    void pointerMoved (juce::Point<float>) override;
    Hover hoverAt (juce::Point<float>) const override;

    void fitAxis (const LaneVerdict&);
    LevelAxis levelAxis() const;
    LevelPlot levelPlot() const;
    /* The one test for the card's chart. Painting, animation, the layer key and hovering share it,
       so they agree on what the card shows. */
    bool showsMasking() const { return sidechainExpected && masking.valid; }
    juce::Rectangle<float> cardContent() const;

    bool updateGridLayer (float scale);
    bool updateCardLayer (float scale);
    void paintGrid (juce::Graphics&) const;
    void paintCard (juce::Graphics&) const;
    void paintCardTitle (juce::Graphics&) const;
    void paintFills (juce::Graphics&, const LevelPlot&) const;
    void paintLines (juce::Graphics&, const LevelPlot&) const;
    void paintLegendItems (juce::Graphics&) const;

    /* The LevelPlot returned by levelPlot() refers to this member, so a plot must not be kept
       across a takeData call. */
    LevelSeries series;
    std::optional<float> vocalLoudness;
    std::optional<juce::Range<float>> usualLoudness;
    HitRange hitsVsBeat;
    EasedTop axisTop { -6.0f };

    Masking masking;
    bool sidechainExpected = false;
    SidechainStatus sidechainStatus = SidechainStatus::noInput;

    PreviewFade preview;

    lane::Layer gridLayer, cardLayer;
    /* Set together by pointerMoved, and read when the tip is drawn. */
    LevelPlot::Target target = LevelPlot::Target::nothing;
    double hoverSeconds = 0.0;
    bool overCard = false;
};
