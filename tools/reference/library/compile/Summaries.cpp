/*
 * Turns a sample into named JSON members, in three depths that build on each other: spread appends
 * to the result of quartiles, and distribution to that of spread. A member added to a smaller
 * summary therefore appears in the larger ones too, and the order of the calls is the order in the
 * file.
 */
#include "compile/Summaries.h"

namespace summaries
{
namespace
{
// How far from its middle a normal curve holds 95 % and 99 %.
constexpr float sigmasFor95 = 1.959964f;
constexpr float sigmasFor99 = 2.575829f;

jsonText::Members extended (jsonText::Members members, std::initializer_list<std::pair<const char*, float>> figures)
{
    // A statistic that is not finite is left out altogether, so jsonText::number never gets to
    // write null here. "n" does not pass through this test and is there even when it is 0.
    for (const auto& [name, value] : figures)
        if (std::isfinite (value))
            members.push_back ({ name, jsonText::number (value) });

    return members;
}
} // namespace

jsonText::Members quartiles (const Sample& sample)
{
    return extended (
        { { "n", jsonText::count (sample.size()) } },
        { { "median", sample.median() }, { "p25", sample.percentile (25.0f) }, { "p75", sample.percentile (75.0f) } });
}

jsonText::Members spread (const Sample& sample)
{
    return extended (quartiles (sample), { { "p10", sample.percentile (10.0f) },
                                           { "p90", sample.percentile (90.0f) },
                                           { "std", sample.standardDeviation() } });
}

jsonText::Members distribution (const Sample& sample)
{
    // The middle 95 % leaves 2.5 % on each side and the middle 99 % leaves 0.5 %, which is why
    // those sigmas go with these percentiles. Lower tails take a negative number of sigmas. Moving
    // the tails out cannot break the order of the percentiles, since the lower ones only go down
    // and the upper ones only up.
    return extended (spread (sample), { { "p0_5", sample.tail (0.5f, -sigmasFor99) },
                                        { "p2_5", sample.tail (2.5f, -sigmasFor95) },
                                        { "p5", sample.percentile (5.0f) },
                                        { "p16", sample.percentile (16.0f) },
                                        { "p84", sample.percentile (84.0f) },
                                        { "p95", sample.percentile (95.0f) },
                                        { "p97_5", sample.tail (97.5f, sigmasFor95) },
                                        { "p99_5", sample.tail (99.5f, sigmasFor99) } });
}
} // namespace summaries
