#pragma once

#include "grading/steps/Scratch.h"

#include <optional>
#include <span>

namespace grading
{
struct DelayRepeat
{
    int ms = 0;
    float strength = 0.0f; ///< the normalised autocorrelation at that lag
};

/** Looks for an echo of 60 to 590 ms: a lag at which the last minute of 5 ms levels resembles itself. */
std::optional<DelayRepeat> findDelayRepeat (std::span<const float> levels, float loudestDb, ScratchPool<double>& pool);
} // namespace grading
