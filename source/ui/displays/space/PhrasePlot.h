#pragma once

#include "grading/LaneVerdict.h"
#include "ui/displays/common/Arrivals.h"
#include "ui/displays/common/Axes.h"
#include "ui/displays/common/StepTimes.h"
#include "ui/displays/common/TabDisplay.h"
#include "ui/displays/space/TailCorridor.h"

/** The vocal's level every 5 ms, and those of its phrase endings whose tail was measured. */
struct Phrases
{
    std::vector<float> levelsDb;
    StepTimes times;
    std::vector<LaneVerdict::SpaceEnding> endings;
    float loudestDb = -120.0f;
};

/** One frame of the SPACE tab's scrolling plot: phrases and their tails as a band mirrored about a centre line. */
struct PhrasePlot
{
    void paintBand (juce::Graphics&) const;

    /** The hits' corridor over each tail, growing in as the ending arrives, and the dot where the tail is judged. */
    void paintCorridors (juce::Graphics&, const Arrivals&, double nowMs) const;

    Hover hoverAt (juce::Point<float> position, double seconds) const;

    const Phrases& phrases;
    const TailCorridor& corridor;
    juce::Rectangle<float> area;
    TimeAxis axis;
    float topDb;
};
