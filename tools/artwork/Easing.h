#pragma once

#include <algorithm>
#include <cmath>

namespace artwork
{
/** 0 at `from`, 1 at `to`, an S-curve between them and flat beyond. `from` may be the greater. */
inline float ease (float from, float to, float value)
{
    const auto t = std::clamp ((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/** A bell that is 1 at `centre` and about a third at `width` to either side. */
inline float bell (float centre, float width, float value)
{
    const auto t = (value - centre) / width;
    return std::exp (-t * t);
}
} // namespace artwork
