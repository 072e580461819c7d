#pragma once

#include "ui/editor/results/Results.h"

/** The tabs that have something to fix, the most important first. */
std::vector<TabId> fixOrder (const AdviceByTab&);

/** The line under the score that says where to go next. */
struct FixFirst
{
    static FixFirst of (const AdviceByTab&, TabId shownTab, bool hasScore);

    juce::String text;
    std::optional<TabId> link {};
    bool needsFix = false;
};
