#pragma once

#include "grading/RollingStats.h"
#include "reference/CrestReference.h"
#include "reference/EqReference.h"
#include "reference/LaneSet.h"
#include "reference/VocalLevelReference.h"
#include "reference/WseReference.h"

/** The embedded reference sets, loaded on construction and read by any thread without locks afterwards. */
struct ReferenceLibrary
{
    /** Null when the index lies outside the lane set. */
    const Lane* laneAt (int index) const;

    /** What a verdict for that lane is judged against, or the overall figures when there is no such lane.
        The result points into this object. */
    RollingStats::References forLane (int index) const;

    const LaneSet lanes = LaneSet::loadShipLanes();
    const CrestReference crestReference = loadCrestReference();
    const VocalLevelReference vocalLevelReference = loadVocalLevelReference();
    const WseReference metricReference = loadWseReference();
    const EqReference eqReference = loadEqReference();
};
