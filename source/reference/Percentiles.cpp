#include "reference/Percentiles.h"

#include <algorithm>
#include <array>

namespace statistics
{
namespace
{
/** A value near the one that belongs at index, judged from a sample. It errs towards the middle of the list, so that
    the wanted value most likely ends up in the smaller share.
*/
float pivotNear (std::span<const float> values, std::size_t index)
{
    constexpr std::size_t sampleSize = 15;
    const auto stride = values.size() / sampleSize;

    std::array<float, sampleSize> sample {};

    for (std::size_t i = 0; i < sampleSize; ++i)
        sample[i] = values[i * stride + stride / 2];

    const auto place = index * sampleSize / values.size();
    const auto pivot = sample.begin() + (std::ptrdiff_t) (place <= sampleSize / 2 ? place + 1 : place - 1);
    std::nth_element (sample.begin(), pivot, sample.end());
    return *pivot;
}

/** Moves the values below the pivot to the front and counts them. Levels fall either side of a pivot at random, so
    this has no branch to mispredict, which makes it several times faster than std::partition.
*/
std::size_t partitionBelow (std::span<float> values, float pivot)
{
    std::size_t below = 0;

    for (auto& slot : values)
    {
        const auto value = slot;
        slot = values[below];
        values[below] = value;
        below += value < pivot ? 1u : 0u;
    }

    return below;
}

/** Like std::nth_element, but first narrows a long list down quickly. */
void select (std::span<float> values, std::size_t index)
{
    constexpr std::size_t shortList = 96;
    constexpr int maximumRounds = 16; // keeps an unlucky order from taking quadratic time

    for (int round = 0; round < maximumRounds && values.size() > shortList; ++round)
    {
        const auto below = partitionBelow (values, pivotNear (values, index));

        if (below == 0)
            break;

        if (index < below)
        {
            values = values.first (below);
        }
        else
        {
            values = values.subspan (below);
            index -= below;
        }
    }

    std::nth_element (values.begin(), values.begin() + (std::ptrdiff_t) index, values.end());
}
} // namespace

float orderStatistic (std::span<float> values, std::size_t index)
{
    if (values.empty())
        return 0.0f;

    index = std::min (index, values.size() - 1);
    select (values, index);
    return values[index];
}

float percentileAt (std::span<float> values, double fraction)
{
    return orderStatistic (values, (std::size_t) ((double) values.size() * fraction));
}

float interpolatedPercentile (std::span<float> values, float percent)
{
    if (values.empty())
        return 0.0f;

    const auto position = (double) (values.size() - 1) * percent / 100.0;
    const auto index = (std::size_t) position;
    const auto fraction = position - (double) index;
    const auto value = orderStatistic (values, index);

    if (fraction <= 0.0 || index + 1 >= values.size())
        return value;

    const auto larger = values.subspan (index + 1);
    const auto next = *std::min_element (larger.begin(), larger.end());
    return (float) (value + ((double) next - value) * fraction);
}

float median (std::span<float> values)
{
    return interpolatedPercentile (values, 50.0f);
}

float lowerQuartile (std::span<float> values)
{
    return values.empty() ? 0.0f : orderStatistic (values, (values.size() - 1) / 4);
}
} // namespace statistics
