#pragma once

#include "grading/LaneVerdict.h"
#include "ui/displays/space/TailCorridor.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

/** The most recent phrase ending, from 100 ms before it to 500 ms after. */
struct LastEnding
{
    /** The verdict's example ending, judged against the corridor where the verdict has not done so. */
    static std::optional<LastEnding> of (const LaneVerdict&, const TailCorridor&);

    int id = 0;
    decltype (LaneVerdict::exampleDecayDb) curveDb {}; // relative to the phrase; NaN where not measured
    std::optional<float> tailDb;
    bool tailInRange = false;
};

/** The "LAST PHRASE ENDING" card of the SPACE tab: a close-up of one tail against the hits' corridor. */
struct LastEndingCard
{
    void paint (juce::Graphics&, juce::Rectangle<float> card) const;

    const std::optional<LastEnding>& ending;
    const TailCorridor& corridor;
    std::optional<float> artistTailDb;
    juce::String artistName;
};
