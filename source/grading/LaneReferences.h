#pragma once

#include "reference/CrestReference.h"
#include "reference/EqReference.h"
#include "reference/VocalLevelReference.h"
#include "reference/WseReference.h"

/** What one verdict is judged against. It points into reference sets that outlive it; make one per use. */
struct LaneReferences
{
    /** However closely the hits agree, a take within this of their median is with them. */
    static constexpr float minimumHalfWidthDb = 0.5f;

    const CrestStats* crest = nullptr;
    const LevelWindow* vocalLevel = nullptr;
    const WseReference* metrics = nullptr;
    const EqReference* eq = nullptr;
    juce::String laneKey {};

    bool isComplete() const { return crest != nullptr && vocalLevel != nullptr && metrics != nullptr && eq != nullptr; }

    /** The lane's statistics of a metric. The references must be complete. */
    const WseStats& stats (const char* metricKey) const { return metrics->stats (metricKey, laneKey); }
};
