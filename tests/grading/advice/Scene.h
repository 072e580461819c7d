#pragma once

#include "grading/advice/Advice.h"
#include "grading/Judge.h"
#include "reference/MetricKeys.h"

namespace test
{
/** A hand-made verdict that is with the hits on every tab, and hits with round numbers, for a test to alter. */
struct Scene : LaneVerdict
{
    Scene();

    TabAdvice advise (TabId tab, const HitStrands::Artist* artist = nullptr) const;

    void forgetMetric (const char* key) { hits.metrics.metrics.erase (key); }

    /** Puts 1.6-3.2 kHz 5 dB below where the hits have it. */
    void maskPresence (bool badly);

    Judge hits;
    bool sidechainExpected = true;
};

using Alteration = void (*) (Scene&);

TabAdvice adviceAfter (Alteration alter, TabId tab, const HitStrands::Artist* artist = nullptr);
} // namespace test
