#pragma once

#include "grading/LaneReferences.h"
#include "grading/LaneVerdict.h"

namespace grading
{
/** 100 within one sigma of the hits' median, 80 at two, and never under 25. The range setting plays no part.
    One-sided, a value under the median is not held against the take.
*/
float scoreOf (const WseStats& stats, float value, bool oneSided);

/** Spreads the raw scores, which crowd together near the top, over the scale that the user sees. */
float calibrate (float rawScore);

/** "Excellent" down to "Start Over". */
juce::String gradeFor (int displayScore);

/** Scores the ESSES, SPACE and WIDTH tabs of a measured verdict, and then the whole. LEVEL never counts. */
void computeScores (LaneVerdict& verdict, const LaneReferences& references);
} // namespace grading
