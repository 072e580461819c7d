/*
 * Turns a lane index into the lane itself and the references for its verdicts.
 */
#include "analysis/ReferenceLibrary.h"

const Lane* ReferenceLibrary::laneAt (int index) const
{
    // A negative index fails this test too, so an empty set gives null whatever the index.
    return juce::isPositiveAndBelow (index, lanes.lanes.size()) ? &lanes.lanes[(size_t) index] : nullptr;
}

RollingStats::References ReferenceLibrary::forLane (int index) const
{
    const auto* lane = laneAt (index);
    const auto key = lane != nullptr ? lane->key : juce::String (laneKeys::all);

    return { &crestStatsFor (crestReference, key), &vocalLevelFor (vocalLevelReference, key), &metricReference,
             &eqReference, key };
}
