#pragma once

#include <cmath>

/** Exponential easing that runs at the same speed at any frame rate. dt and tau share their unit. */
namespace easing
{
/** The share of the remaining way that a frame gap of dt covers. */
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
