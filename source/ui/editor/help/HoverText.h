#pragma once

#include "ui/editor/results/Results.h"

struct Controls;

/** Finds the sentence that explains whatever is under the pointer. It lives for one look-up. */
struct HoverText
{
    /** Empty for the parts of the window that need no explaining. */
    juce::String hoverTextFor (const juce::MouseEvent&) const;

    const Controls& controls;
    const juce::Component& grip;
    const Results& results;
    juce::String laneLabel, rangeLabel;
};
