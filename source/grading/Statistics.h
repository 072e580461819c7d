#pragma once

#include "reference/Percentiles.h"

#include <cmath>
#include <limits>
#include <span>
#include <vector>

/** The arithmetic that grading, advice, the displays and the reference tool share.
    All of it is pure and safe on any thread. An empty list gives 0.
*/
namespace statistics
{
constexpr float notMeasured = std::numeric_limits<float>::quiet_NaN();

/** Grading's one rounding rule: halves go up. */
template <typename Real>
Real roundHalfUp (Real x)
{
    return std::floor (x + Real (0.5));
}

/** roundHalfUp as an int. It saturates, and gives 0 for NaN. */
int roundedInt (double x);

/** The median of those values that are finite. */
float webMedian (std::vector<float> values);

double mean (std::span<const float> values);

/** The population form. */
float standardDeviation (std::span<const float> values);

/** Where a value ranks, from 1 to 99, in a population known by five of its percentiles. */
float percentileRank (float x, float q10, float q25, float q50, float q75, float q90);

/** 10 log10 of a mean square; silence reads -120 dB. */
double decibelsOfPower (double power);

/** The mean square that has this level. */
double powerOfDecibels (double decibels);

/** The loudness of a K-weighted mean square, in LUFS (ITU-R BS.1770). */
float loudnessOfPower (double power);

/** The A-weighting of IEC 61672-1: 0 dB at 1 kHz. */
double aWeightingDb (double hz);

/** A frequency rounded to a step that grows with it, as one would dial it into an equaliser. */
float roundHz (double hz);
} // namespace statistics
