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

    /** Whether a value is in the range that these hits keep to. */
    bool inWindow (const WseStats& hits, float value) const
    {
        return hits.inWindow (value, tolerance, LaneReferences::minimumHalfWidthDb);
    }

    /** That range, if this metric is one that takes are held to. */
    std::optional<HitWindow> hitWindow (const char* metricKey) const
    {
        if (! references.metrics->isJudged (metricKey, references.laneKey))
            return std::nullopt;

        return references.stats (metricKey).window (tolerance, LaneReferences::minimumHalfWidthDb);
    }
};
} // namespace grading
