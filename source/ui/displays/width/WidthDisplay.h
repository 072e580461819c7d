#pragma once

#include "ui/displays/common/ScrollingDisplay.h"
#include "ui/displays/width/Goniometer.h"
#include "ui/displays/width/WidthChart.h"
#include "ui/look/Layer.h"

/** The WIDTH tab: ten seconds of the stereo image against the hits' width, and a goniometer. */
class WidthDisplay : public ScrollingDisplay
{
public:
    /** Feeds the goniometer. */
    Goniometer::SampleSource sampleSource;

    /** Empty when the display is too narrow for one. */
    juce::Rectangle<float> getGoniometerBounds() const { return WidthScale (area()).goniometer; }

private:
    void takeData (const DisplayData&) override;
    bool animate (double elapsedSeconds) override;
    juce::Rectangle<int> dataRegion() const override;
    void referenceChanged() override;
    bool updateLayers (float scale) override;
    void paintContent (juce::Graphics&) override;
    void pointerMoved (juce::Point<float>) override;
    Hover hoverAt (juce::Point<float>) const override;

    WidthChart chart() const { return { WidthScale (area()), hits, phaseProblem }; }
    void followReading (double elapsedSeconds);
    void drawOverlay (juce::Graphics&) const;
    void paintMarkers (juce::Graphics&) const;

    juce::String hitsText() const;
    bool isOutOfRange (float someWidth) const;
    Hover markerHover() const;
    Hover nowHover() const;
    lane::Tip ribbonTip (const WidthHistory::Point&) const;
    Hover historyHover (juce::Point<float>) const;

    WidthHistory history;
    std::optional<float> width; // of the whole take; none when mono
    bool widthValid = false, mono = false, phaseProblem = false;
    HitRange hits;

    WidthHistory::Reading now;
    bool nowValid = false;
    float nowFade = 0.0f; // follows nowValid, so that a short pause does not make the reading jump

    lane::Layer layer;
    Goniometer goniometer;
    bool goniometerDue = false;
    double hoverSeconds = 0.0;
};
