#pragma once

#include "grading/LaneVerdict.h"
#include "grading/RollingStats.h"

#include <vector>

/** One published result. It never changes afterwards, so any thread may keep and read it. */
struct AnalysisSnapshot
{
    LaneVerdict verdict;
    std::vector<FramePoint> history; ///< the last 36 seconds of the window, oldest first
    juce::uint32 sequence = 0;       ///< the result version it was published under
};
