#pragma once

#include "grading/steps/Pass.h"

namespace grading
{
struct SignalAndNoise
{
    float signalDb = FrameStats::silenceDb; ///< the level of the loud 50 ms blocks
    std::optional<float> noiseFloorDb;      ///< the level of steady hiss in the pauses, if the take has any
};

/** Nothing when the window holds less than a second of blocks. */
std::optional<SignalAndNoise> measureSignalAndNoise (const Pass& pass);
} // namespace grading
