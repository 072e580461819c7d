#pragma once

#include <vector>

/** The values that a population of songs has for one figure. Every statistic of an empty sample is NaN. */
class Sample
{
public:
    /** Whatever was not measured is left out. */
    explicit Sample (std::vector<float> figures);

    std::size_t size() const { return values.size(); }

    /** Interpolated linearly. */
    float percentile (float percent) const;
    float median() const { return percentile (50.0f); }

    /** The population form. */
    float standardDeviation() const;

    /** A percentile far out in a tail, which a normal curve has this many sigmas from its middle (negative: below).
        A small sample understates its tails, which would raise false alarms, so there it is at least as far out as
        the normal curve's.
    */
    float tail (float percent, float sigmas) const;

private:
    std::vector<float> values;
};
