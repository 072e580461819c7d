#pragma once

#include "grading/Statistics.h"

/** A side-to-mid level as the stereo width that the user sees: 0 % is mono, and 100 % has as much side as mid. */
inline float widthPercent (float sideToMidDb)
{
    const auto ratio = statistics::powerOfDecibels (sideToMidDb);
    return (float) (100.0 * std::sqrt (2.0 * ratio / (ratio + 1.0)));
}
