#pragma once

#include "analysis/tone/LTASAnalyzer.h"
#include "grading/LaneVerdict.h"

/** The signs of a full mix where a vocal should be: a deep low end, and no rests. */
struct HintNumbers
{
    bool measured = false;      ///< the two level differences are measurements
    float subVsMidDb = -99.0f;  ///< 40 to 63 Hz over 500 to 2000 Hz
    float bassVsMidDb = -99.0f; ///< 80 to 160 Hz over the same
    float activeShare = 0.0f;   ///< of the seconds analysed, 0 to 1
};

/** Not measured when the tone block is not valid, as a default-constructed one isn't, or when there are no lanes. */
HintNumbers hintNumbers (const LTASAnalyzer::Snapshot& tone, const LaneSet& laneSet, const LaneVerdict& verdict);
