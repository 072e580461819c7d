#pragma once

#include "ui/displays/common/ScrollingDisplay.h"
#include "ui/displays/recording/Checklist.h"
#include "ui/look/Layer.h"

/** The RECORDING tab: the last 30 seconds of the take with its pops and clips tagged, above a checklist. */
class RecordingDisplay : public ScrollingDisplay
{
private:
    struct Layout
    {
        explicit Layout (juce::Rectangle<float> display);

        juce::Rectangle<float> card, header, tagRow, plot, checklist;
    };

    void takeData (const DisplayData&) override;
    juce::Rectangle<int> scrollingPart() const override;
    bool updateLayers (float scale) override;
    void paintContent (juce::Graphics&) override;
    Hover hoverAt (juce::Point<float>) const override;

    bool hasTake() const { return points.size() >= 2 && isRunning(); }

    /** Where an event's tag lies; empty while it does not fit in the strip. */
    juce::Rectangle<float> tagBounds (const Layout&, const LaneVerdict::CoachEvent&) const;

    void paintCardAndChecklist (juce::Graphics&) const;
    void paintEnvelope (juce::Graphics&, const Layout&) const;
    void paintTags (juce::Graphics&, const Layout&) const;

    std::vector<Check> checks;
    int checksVersion = 0;
    std::vector<FramePoint> points;
    std::vector<LaneVerdict::CoachEvent> events;
    StickyTop levelTop { { .initialDb = -200.0f, .headroomDb = 1.0f, .holdDb = 9.0f } };
    lane::Layer layer;
};
