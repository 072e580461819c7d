#pragma once

#include "grading/LaneReferences.h"
#include "grading/LaneVerdict.h"

namespace grading
{
/** The regions of the tone curve, as places in LaneVerdict::regionRelDb and in the lane's broad curves. */
namespace region
{
constexpr std::size_t body = 1;       // 80 to 200 Hz; the one below is never judged
constexpr std::size_t lowMids = 2;    // 200 to 500 Hz
constexpr std::size_t presence = 5;   // 2 to 5 kHz
constexpr std::size_t brilliance = 6; // 5 to 8 kHz
constexpr std::size_t air = 7;        // 8 to 16 kHz
constexpr std::size_t count = SpectrumSlice::numOctaves;
} // namespace region

/** Whether one of the lane's broad curves has a number for every region that is judged. */
bool coversRegions (const std::vector<float>& curve);

/** The tonal problems of a verdict whose tone is valid, each with the EQ move that mends it. */
std::vector<Finding> findToneProblems (const LaneVerdict& verdict, const LaneReferences& references);
} // namespace grading
