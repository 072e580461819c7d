#pragma once

#include "ui/look/Easing.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

/** Remembers when each event in a sliding list first arrived, so that a new one fades in once. */
class Arrivals
{
public:
    explicit Arrivals (double fadeMs) : durationMs (fadeMs) {}

    /** Keeps the arrival times of these ids and forgets all others. With settled set, new ids skip their fade. */
    void update (const std::vector<std::int64_t>& ids, double nowMs, bool settled)
    {
        const auto arrivalMs = settled ? std::numeric_limits<double>::lowest() : nowMs;
        std::map<std::int64_t, double> kept;

        for (const auto id : ids)
        {
            const auto known = firstSeenMs.find (id);
            kept[id] = known != firstSeenMs.end() ? known->second : arrivalMs;
        }

        firstSeenMs = std::move (kept);
    }

    /** Rises from 0 to 1 along an ease-out cubic; 1 for an unknown id. */
    float progress (std::int64_t id, double nowMs) const
    {
        const auto known = firstSeenMs.find (id);
        return known != firstSeenMs.end() ? easing::easedOut (nowMs - known->second, durationMs) : 1.0f;
    }

    bool isFading (double nowMs) const
    {
        return std::any_of (firstSeenMs.begin(), firstSeenMs.end(),
                            [&] (const auto& entry) { return nowMs - entry.second < durationMs; });
    }

private:
    double durationMs;
    std::map<std::int64_t, double> firstSeenMs;
};
