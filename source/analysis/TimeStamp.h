#pragma once

#include <juce_core/juce_core.h>

/** Whether a reading of the millisecond counter is recent. A stamp of 0 means "never". */
inline bool isWithinLast (juce::uint32 spanMs, juce::uint32 stampMs,
                          juce::uint32 nowMs = juce::Time::getMillisecondCounter())
{
    // The counter wraps, and another thread may have stamped a moment after nowMs was read.
    return stampMs != 0 && std::min (nowMs - stampMs, stampMs - nowMs) < spanMs;
}
