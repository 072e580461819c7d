#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

/** Motion that runs at the same speed at any frame rate. */
namespace easing
{
/** The seconds from lastMs, which moves on to nowMs. They are capped, so that a stall does not make things leap. */
inline double takeStep (double& lastMs, double nowMs, double longestSeconds = 0.1)
{
    return std::clamp ((nowMs - std::exchange (lastMs, nowMs)) / 1000.0, 0.0, longestSeconds);
}

/** How far a move of fixed length has come, from 0 to 1: quick at first, and easing into its end. */
inline float easedOut (double elapsedMs, double durationMs)
{
    const auto left = 1.0 - std::clamp (elapsedMs / durationMs, 0.0, 1.0);
    return static_cast<float> (1.0 - left * left * left);
}

/** The share of the remaining way that a frame gap of dt covers, at a time constant tau in the same unit. */
inline float share (double dt, double tau)
{
    return static_cast<float> (1.0 - std::exp (-dt / tau));
}

/** The value, one frame closer to its target. */
inline float toward (float value, float target, double dt, double tau)
{
    return value + (target - value) * share (dt, tau);
}
} // namespace easing
