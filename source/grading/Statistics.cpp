/*
 * Small numeric helpers for rounding, averages, percentile ranks, decibels and frequencies. They
 * keep no state and mostly build on one another: loudness on the decibel conversion, deviation on
 * the mean. Degenerate input such as empty lists, silence or coinciding percentiles is caught by
 * floors and early returns.
 */
#include "grading/Statistics.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace statistics
{
int roundedInt (double x)
{
    using Limits = std::numeric_limits<int>;
    // NaN is handled first because clamp would let it through, and converting it to int is
    // undefined.
    return std::isnan (x) ? 0 : (int) std::clamp<double> (roundHalfUp (x), Limits::min(), Limits::max());
}

// Taken by value, since the list is filtered in place.
float webMedian (std::vector<float> values)
{
    std::erase_if (values, [] (float value) { return ! std::isfinite (value); });
    return median (values);
}

double mean (std::span<const float> values)
{
    return values.empty() ? 0.0 : std::accumulate (values.begin(), values.end(), 0.0) / (double) values.size();
}

float standardDeviation (std::span<const float> values)
{
    if (values.size() < 2)
        return 0.0f;

    // Divides by the full count: 1 and 3 have a mean of 2 and a deviation of 1.
    const auto centre = mean (values);
    auto squares = 0.0;

    for (const auto value : values)
        squares += (value - centre) * (value - centre);

    return (float) std::sqrt (squares / (double) values.size());
}

float percentileRank (float x, float q10, float q25, float q50, float q75, float q90)
{
    constexpr std::array percents { 10.0f, 25.0f, 50.0f, 75.0f, 90.0f };
    const std::array knots { q10, q25, q50, q75, q90 };
    // The minimum width avoids a division by zero where two percentiles are equal.
    const auto widthBefore = [&] (std::size_t knot) { return std::max (knots[knot] - knots[knot - 1], 0.001f); };

    // Beyond the outer percentiles, the slope of the outer segments carries on.
    if (x <= q10)
        return std::clamp (10.0f - 15.0f * (q10 - x) / widthBefore (1), 1.0f, 99.0f);

    for (std::size_t i = 1; i < knots.size(); ++i)
        if (x <= knots[i])
            return percents[i - 1] + (percents[i] - percents[i - 1]) * (x - knots[i - 1]) / widthBefore (i);

    return std::clamp (90.0f + 15.0f * (x - q90) / widthBefore (4), 1.0f, 99.0f);
}

double decibelsOfPower (double power)
{
    // The small addend keeps the logarithm finite at zero power.
    return 10.0 * std::log10 (power + 1e-12);
}

double powerOfDecibels (double decibels)
{
    return std::pow (10.0, decibels / 10.0);
}

float loudnessOfPower (double power)
{
    return (float) (decibelsOfPower (power) - 0.691);
}

double aWeightingDb (double hz)
{
    constexpr auto pole1 = 20.6 * 20.6;
    constexpr auto pole2 = 107.7 * 107.7;
    constexpr auto pole3 = 737.9 * 737.9;
    constexpr auto pole4 = 12194.0 * 12194.0;

    // The formula is written in squared frequency. At 0 Hz the result is minus infinity.
    const auto s = hz * hz;
    return 20.0 * std::log10 (pole4 * s * s / ((s + pole1) * std::sqrt ((s + pole2) * (s + pole3)) * (s + pole4)))
           + 2.0;
}

float roundHz (double hz)
{
    // The step is chosen before rounding: 187 Hz becomes 185, and 1234 Hz becomes 1225.
    const auto step = hz < 200.0 ? 5.0 : hz < 1000.0 ? 10.0 : hz < 5000.0 ? 25.0 : 50.0;
    return (float) (roundHalfUp (hz / step) * step);
}
} // namespace statistics
