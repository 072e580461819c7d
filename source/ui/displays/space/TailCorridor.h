#pragma once

#include "ui/displays/common/HitRange.h"

#include <array>

/** Where the tails of hit vocals ring out, in dB relative to the phrase, as a function of the time after it. */
class TailCorridor
{
public:
    /** The moment at which a tail is measured and judged, and the one beyond which the corridor stays level. */
    static constexpr float judgedMs = 100.0f;
    static constexpr float lengthMs = 300.0f;

    /** From the hits' ranges 100, 200 and 300 ms after a phrase; missing ones are estimated. */
    explicit TailCorridor (const std::array<HitRange, 3>& measured = {});

    /** Whether tails can be held against the corridor. It is drawn only then. */
    bool isUsable() const { return knots[1].judged; }

    HitRange at (float msAfterPhrase) const;

private:
    std::array<HitRange, 4> knots;
};
