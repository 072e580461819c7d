#pragma once

#include "grading/FramePoint.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

/** The snapshot's loudness history as the displays place it in time. */
namespace history
{
constexpr double frameSeconds = 0.1;

/** A frame is drawn at the time it ended. */
inline double secondsOf (int frameIndex)
{
    return (frameIndex + 1.0) * frameSeconds;
}

/** The number of the frame that holds a time. */
inline double frameAt (double seconds)
{
    return std::floor (seconds / frameSeconds);
}

inline std::vector<FramePoint> newest (const std::vector<FramePoint>& points, size_t limit)
{
    return { points.end() - (std::ptrdiff_t) std::min (points.size(), limit), points.end() };
}

/** The index of the point whose frame holds a time. */
inline std::optional<size_t> pointAt (const std::vector<FramePoint>& points, double seconds)
{
    const auto frame = frameAt (seconds);

    for (auto i = points.size(); i-- > 0 && points[i].frameIndex >= frame;)
        if (points[i].frameIndex <= frame)
            return i;

    return {};
}
} // namespace history
