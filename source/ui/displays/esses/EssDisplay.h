#pragma once

#include "ui/displays/common/Arrivals.h"
#include "ui/displays/common/LevelColumns.h"
#include "ui/displays/common/ScrollingDisplay.h"
#include "ui/displays/common/StepTimes.h"
#include "ui/displays/esses/EssScale.h"
#include "ui/look/Layer.h"

/** The ESSES tab: four seconds of the vocal as a mirrored band, with each S lit and marked as in or out of range. */
class EssDisplay : public ScrollingDisplay
{
private:
    struct Ess
    {
        std::int64_t id;
        double startSeconds, peakSeconds, endSeconds;
        float prominenceDb;
    };

    void takeData (const DisplayData&) override;
    bool animate (double) override { return arrivals.isFading (nowMs()); }
    void referenceChanged() override;
    bool updateLayers (float scale) override;
    void paintContent (juce::Graphics&) override;
    void pointerMoved (juce::Point<float> position) override { hoverSeconds = times().secondsAt (position.x); }
    Hover hoverAt (juce::Point<float>) const override;

    EssScale layout() const { return EssScale (area()); }
    TimeAxis times() const { return timeAxis (layout().plot, EssScale::spanSeconds); }
    bool hasPicture() const { return levelsDb.size() >= 2 && isRunning(); }
    bool isOutOfRange (const Ess&) const;
    juce::Colour colourOf (const Ess&) const;

    LevelColumns bandColumns() const;

    /** The S that each column belongs to, if any; where two overlap, the later one. */
    std::vector<const Ess*> ownersOf (const LevelColumns&) const;

    void paintGrid (juce::Graphics&) const;
    void paintBand (juce::Graphics&) const;
    void paintMarks (juce::Graphics&) const;

    const Ess* essNear (juce::Point<float>) const;
    lane::Tip tipOf (const Ess&) const;

    std::vector<float> levelsDb; // relative to the body
    StepTimes stepTimes;
    std::vector<Ess> esses;
    HitRange hits; // over the body: from a quiet typical S to a loud strong one

    Arrivals arrivals { 320.0 };
    lane::Layer layer;
    double hoverSeconds = 0.0;
};
