/*
 * Converts between step numbers and times by linear interpolation; past the ends timeOfStep() runs
 * on, while stepAt() gives up beyond one step.
 */
#include "ui/displays/common/StepTimes.h"

#include <algorithm>
#include <cmath>

double StepTimes::timeOfStep (double step) const
{
    if (seconds.empty())
        return baseSeconds + step * stepSeconds;

    const auto lastStep = (double) (seconds.size() - 1);

    if (step >= lastStep)
        return seconds.back() + (step - lastStep) * stepSeconds;

    // Written as a negation so that NaN also ends here and never reaches the cast to an index.
    if (! (step > 0.0))
        return seconds.front() + step * stepSeconds;

    const auto index = (size_t) step;
    return seconds[index] + (seconds[index + 1] - seconds[index]) * (step - std::floor (step));
}

double StepTimes::stepAt (double time) const
{
    constexpr double longestStepRatio = 3.0;

    if (seconds.size() < 2 || ! (time >= seconds.front() - stepSeconds && time <= seconds.back() + stepSeconds))
        return -1.0;

    // The first and last times are left out of the search, so both neighbours exist even for a
    // time just outside the list; the clamp below then holds it to the end step.
    const auto after = std::lower_bound (seconds.begin() + 1, seconds.end() - 1, time);
    const auto before = after - 1;
    const auto length = *after - *before;

    if (! (length <= longestStepRatio * stepSeconds))
        return -1.0;

    return (double) (before - seconds.begin()) + std::clamp ((time - *before) / std::max (length, 1.0e-9), 0.0, 1.0);
}
