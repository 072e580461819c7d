#pragma once

#include "grading/LaneVerdict.h"
#include "grading/steps/Pass.h"

/** The checks of the RECORDING tab. Each writes what it measures into the verdict, whose signal and noise levels must
    be there already, and appends to recordingFindings when it finds a problem.
*/
namespace grading
{
void checkClipping (LaneVerdict& verdict, const Pass& pass);
void checkNoise (LaneVerdict& verdict);
void checkHum (LaneVerdict& verdict, const Pass& pass);
void checkGain (LaneVerdict& verdict, const Pass& pass);

/** Proximity effect and limited bandwidth. */
void checkMicrophone (LaneVerdict& verdict, const Pass& pass);

void checkRoom (LaneVerdict& verdict, const Pass& pass);

/** The score of a recording with this signal-to-noise ratio and no other fault. */
float scoreOfSnr (float snrDb);
} // namespace grading
