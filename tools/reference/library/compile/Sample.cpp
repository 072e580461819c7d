/*
 * Computes statistics over the finite values of one figure. The constructor filters once, so the
 * methods need to check only for an empty sample, and size counts measured values alone.
 */
#include "compile/Sample.h"

#include "grading/Statistics.h"
#include "reference/WseReference.h"

#include <algorithm>

namespace
{
constexpr std::size_t songsForOwnTails = 200;
} // namespace

Sample::Sample (std::vector<float> figures) : values (std::move (figures))
{
    std::erase_if (values, [] (float value) { return ! std::isfinite (value); });
}

float Sample::percentile (float percent) const
{
    // The percentile function gets a copy that it may reorder, which leaves the sample itself as
    // it was.
    auto reordered = values;
    return values.empty() ? statistics::notMeasured : statistics::interpolatedPercentile (reordered, percent);
}

float Sample::standardDeviation() const
{
    return values.empty() ? statistics::notMeasured : statistics::standardDeviation (values);
}

float Sample::tail (float percent, float sigmas) const
{
    const auto own = percentile (percent);

    if (size() >= songsForOwnTails)
        return own;

    // The wider of two estimates of sigma is used, so neither a narrow middle nor a small
    // deviation alone can pull the limit in.
    const auto sigma =
        std::max (standardDeviation(), (percentile (75.0f) - percentile (25.0f)) / WseStats::sigmasPerIqr);
    // With a median of 10, a sigma of 2 and -1.96 sigmas, the normal curve gives 6.08. An own
    // percentile of 7 is then moved out to 6.08, while one of 5 stays.
    const auto normal = median() + sigmas * sigma;
    return sigmas < 0.0f ? std::min (own, normal) : std::max (own, normal);
}
