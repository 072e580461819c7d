#pragma once

#include "grading/FrameFormat.h"
#include "grading/FrameWindow.h"
#include "grading/LaneReferences.h"
#include "grading/steps/Scratch.h"
#include "reference/MetricKeys.h"

#include <optional>

namespace grading
{
using HitWindow = WseStats::Window;

/** What the steps of one verdict work from. The window has frames, and the references are complete. */
struct Pass
{
    const FrameWindow& window;
    const FrameFormat& format;
    const LaneReferences& references;
    float tolerance; ///< sigmas
    bool rawMode;
    Scratch& scratch;
    ActivityGate activity { window };

    /** The lane's statistics of a metric. */
    const WseStats& stats (const char* metricKey) const
    {
        return references.metrics->stats (metricKey, references.laneKey);
    }

    /** The range that the lane's hits keep to. */
    HitWindow windowOf (const WseStats& hits) const
    {
        return hits.window (tolerance, LaneReferences::minimumHalfWidthDb);
    }

    /** The same, if this metric is one that takes are held to. */
    std::optional<HitWindow> hitWindow (const char* metricKey) const
    {
        if (! references.metrics->isJudged (metricKey, references.laneKey))
            return std::nullopt;

        return windowOf (stats (metricKey));
    }
};
} // namespace grading
