#pragma once

#include <span>

/** Order statistics. All of them are pure and safe on any thread, and give 0 for an empty list. */
namespace statistics
{
/** The value that a sort would put at this index. Reorders the values, none of which may be NaN. */
float orderStatistic (std::span<float> values, std::size_t index);

/** The order statistic at floor (n * fraction), without interpolation. Reorders the values. */
float percentileAt (std::span<float> values, double fraction);

/** The percentile (0 to 100), interpolated linearly between its neighbours. Reorders the values. */
float interpolatedPercentile (std::span<float> values, float percent);

/** The 50th interpolatedPercentile. Reorders the values. */
float median (std::span<float> values);

/** The order statistic at floor ((n - 1) / 4). Reorders the values. */
float lowerQuartile (std::span<float> values);
} // namespace statistics
