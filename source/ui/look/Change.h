#pragma once

#include <juce_core/juce_core.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

// The window repaints only what changed. These are its ways of telling.

/** Floats are the same within rounding error, and "not measured" (NaN) is the same as itself.
    Everything else is compared exactly.
*/
template <typename Value>
bool isSame (const Value& a, const Value& b)
{
    if constexpr (std::is_floating_point_v<Value>)
        return juce::approximatelyEqual (a, b) || (std::isnan (a) && std::isnan (b));
    else
        return a == b;
}

/** Stores the value and returns true, unless it is the same as the one held. Join several with |=. */
template <typename Value>
bool assignIfChanged (Value& held, const std::type_identity_t<Value>& value)
{
    if (isSame (held, value))
        return false;

    held = value;
    return true;
}

namespace lane
{
/** Mixes numbers, flags or enums into a content version, in order. Start from a seed of 0. */
template <typename... Values>
std::uint64_t hashCombine (std::uint64_t seed, Values... values)
{
    constexpr std::uint64_t goldenRatio = 0x9e3779b97f4a7c15;
    ((seed ^= std::bit_cast<std::uint64_t> (static_cast<double> (values)) + goldenRatio + (seed << 6) + (seed >> 2)),
     ...);
    return seed;
}
} // namespace lane
