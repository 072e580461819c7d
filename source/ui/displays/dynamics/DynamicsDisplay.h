/*
 * Declares the display and the state that its painting and hover code share. takeData and
 * referenceChanged fill in the measurements and the hit range, pointerMoved sets the hover fields,
 * and the const methods derive the rest from these. The axes and the band geometry are computed on
 * demand and not stored, so they cannot fall out of step with the data.
 */
#pragma once

#include "ui/displays/common/ScrollingDisplay.h"
#include "ui/displays/dynamics/BodyAndPeaks.h"
#include "ui/look/Layer.h"

/** The DYNAMICS tab: ten seconds of the vocal's peaks and body, under the band in which the peaks of hits sit. */
class DynamicsDisplay : public ScrollingDisplay
{
public:
    void clear() override;

private:
    /** Where the horizontal references lie. */
    struct BandGeometry
    {
        /* Heights in pixels, growing downwards, so bandTop is the smaller number although it
           stands for the higher crest. */
        float peaksY, bodyY, bandTop, bandBottom;
        bool peaksInRange;
    };

    /* What the pointer is over: one of the reference lines, the band, or the history point at the
       pointer's time. */
    enum class Target
    {
        nothing,
        peaksLine,
        bodyLine,
        hitBand,
        pointPeak,
        pointBody
    };

    void takeData (const DisplayData&) override;
    bool animate (double elapsedSeconds) override { return axisTop.advance (elapsedSeconds); }
    void referenceChanged() override;
    bool updateLayers (float scale) override;
    void paintContent (juce::Graphics&) override;
    void pointerMoved (juce::Point<float>) override;
    Hover hoverAt (juce::Point<float>) const override;

    void fitAxis();
    bool hasHistory() const { return points.size() >= 2 && isRunning(); }
    float smoothedBodyDb (size_t point) const;
    TimeAxis times() const;
    LevelAxis levels() const;
    float yOfCrest (float crest) const;
    std::optional<BandGeometry> bandGeometry() const;

    void paintGrid (juce::Graphics&) const;
    void paintHitBand (juce::Graphics&, const BandGeometry&) const;
    void paintLines (juce::Graphics&, const BandGeometry&) const;
    void paintLabels (juce::Graphics&, const BandGeometry&) const;
    void paintHoverBand (juce::Graphics&) const;

    Target targetAt (juce::Point<float>) const;
    lane::Tip peaksTip (const BandGeometry&) const;
    Hover pointHover() const;

    std::vector<FramePoint> points;
    BodyAndPeaks series;
    bool crestValid = false;
    /* Starts below the level at which the body line is drawn. */
    float bodyDb = -96.0f;
    float crestDb = 0.0f;
    /* Empty until enough audio has been analysed for a reading. */
    std::optional<float> clipPercent;

    HitRange hitCrest;
    EasedTop axisTop { 0.0f };
    lane::Layer layer;

    /* Both hover fields are set by pointerMoved and read later by hoverAt and the painting, so
       they describe the pointer's last reported position. */
    Target target = Target::nothing;
    double hoverSeconds = 0.0;
};
