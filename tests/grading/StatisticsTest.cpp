/*
 * Compares the selection, percentile, rank and weighting functions with a full sort or with values
 * worked out by hand. The percentile functions differ in how they pick or blend neighbours, so
 * they are checked side by side on the same four numbers.
 */
#include "grading/Statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace statistics;

TEST (Statistics, SelectionAgreesWithASortOnAnyOrder)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 random (7);
    // In turn: scattered values, mostly ties at -120, ascending order, a falling sawtooth and one
    // constant value.
    const std::function<float (std::size_t)> patterns[] {
        [&] (std::size_t) { return (float) (random() % 100000) * -0.001f; },
        [&] (std::size_t) { return random() % 10 < 7 ? -120.0f : (float) (random() % 5); },
        [] (std::size_t i) { return (float) i; },
        [] (std::size_t i) { return (float) (i % 15) - (float) i * 0.001f; },
        [] (std::size_t) { return 3.0f; },
    };

    for (const auto& pattern : patterns)
    {
        for (const std::size_t size : { 1u, 2u, 97u, 1500u, 24000u })
        {
            std::vector<float> values (size);

            for (std::size_t i = 0; i < size; ++i)
                values[i] = pattern (i);

            auto sorted = values;
            std::ranges::sort (sorted);

            // The same vector is used again for each index, so the result may not depend on the
            // order an earlier selection left behind.
            for (const auto index : { size / 2, size / 10, size - 1, std::size_t (0) })
                ASSERT_EQ (orderStatistic (values, index), sorted[index]) << size << " values, index " << index;

            // With an odd size both indices meet, 48 and 48 for 97 values; with an even size the
            // two middle values are averaged.
            EXPECT_FLOAT_EQ (median (values), (sorted[(size - 1) / 2] + sorted[size / 2]) / 2.0f);
        }
    }
}

TEST (Statistics, EachPercentileKeepsItsOwnConvention)
{
    std::vector values { 4.0f, 1.0f, 3.0f, 2.0f };
    // Sorted, the values are 1, 2, 3, 4. Half of 4 is index 2, hence 3, and 1.0 is held at the
    // last index. The interpolated one works on 0.9 * 3 = 2.7 and gives 3 + 0.7.
    EXPECT_EQ (percentileAt (values, 0.5), 3.0f);
    EXPECT_EQ (percentileAt (values, 1.0), 4.0f);
    EXPECT_EQ (lowerQuartile (values), 1.0f);
    EXPECT_FLOAT_EQ (interpolatedPercentile (values, 90.0f), 3.7f);
    // Unmeasured and infinite entries are dropped, which leaves 1 and 3; with nothing left the
    // result is 0.
    EXPECT_EQ (webMedian ({ notMeasured, 3.0f, INFINITY, 1.0f }), 2.0f);
    EXPECT_EQ (webMedian ({ notMeasured }), 0.0f);
}

TEST (Statistics, RanksRunOnBeyondTheKnownPercentiles)
{
    // The five bounds stand for ranks 10, 25, 50, 75 and 90. 14.5 is halfway from 10 to 25; 13.8
    // carries the first slope on, 10 - 0.2 * 15 = 7. Far values stop at 1 and 99.
    const std::pair<float, float> cases[] { { -9, 1 },  { 13.8f, 7 },  { 14.5f, 17.5f },
                                            { 16, 50 }, { 18.2f, 93 }, { 40, 99 } };

    for (const auto& [value, rank] : cases)
        EXPECT_NEAR (percentileRank (value, 14, 15, 16, 17, 18), rank, 0.001f) << value;

    // Bounds that coincide must not lead to a division by zero.
    EXPECT_EQ (percentileRank (5, 5, 5, 5, 5, 5), 10.0f);
}

TEST (Statistics, AWeightingMatchesTheStandardsTable)
{
    for (const auto& [hz, db] : { std::pair { 100.0, -19.1 }, { 1000.0, 0.0 }, { 2500.0, 1.3 }, { 10000.0, -2.5 } })
        EXPECT_NEAR (aWeightingDb (hz), db, 0.05) << hz;
}
