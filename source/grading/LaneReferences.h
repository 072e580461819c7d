#pragma once

#include <juce_core/juce_core.h>

struct CrestStats;
struct EqReference;
struct LevelWindow;
struct WseReference;

/** What one verdict is judged against. It points into reference sets that outlive it; make one per use. */
struct LaneReferences
{
    const CrestStats* crest = nullptr;
    const LevelWindow* vocalLevel = nullptr;
    const WseReference* metrics = nullptr;
    const EqReference* eq = nullptr;
    juce::String laneKey {};

    bool isComplete() const { return crest != nullptr && vocalLevel != nullptr && metrics != nullptr && eq != nullptr; }
};
