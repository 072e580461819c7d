#pragma once

#include "grading/LaneVerdict.h"

#include <juce_graphics/juce_graphics.h>

/** One row of the RECORDING tab's checklist. */
struct Check
{
    enum class State
    {
        good,
        problem,
        waiting,
        notJudged
    };

    bool operator== (const Check&) const = default;

    juce::String title, value, text;
    State state = State::waiting;
};

/** The eight rows that a verdict gives, in the order they are shown. */
std::vector<Check> checklistOf (const LaneVerdict&);

void paintChecklist (juce::Graphics&, juce::Rectangle<float> area, const std::vector<Check>&);
