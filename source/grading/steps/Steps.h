#pragma once

#include "grading/LaneVerdict.h"
#include "grading/steps/Pass.h"

/** The steps of a verdict, in the order in which they must run. Each fills its own fields, and leaves its tab
    invalid when the window holds too little to judge.
*/
namespace grading
{
/** DYNAMICS: the crest factor against the lane's. Also the window's peak, and whether there is a signal at all. */
void computeCrest (LaneVerdict& verdict, const Pass& pass);

/** LEVEL: the vocal's loudness, against the beat and from second to second. */
void computeLevel (LaneVerdict& verdict, const Pass& pass);

/** DYNAMICS: loudness range, spreads and the style of compression. Reads the crest step's results. */
void computeCompression (LaneVerdict& verdict, const Pass& pass);

/** TONE: the long-term spectrum against the lane's curves. */
void computeTone (LaneVerdict& verdict, const Pass& pass);

/** RECORDING: noise, clipping, hum, gain, microphone and room. Reads the crest step's results. */
void computeRecording (LaneVerdict& verdict, const Pass& pass);

/** WIDTH: the stereo image, band by band. */
void computeWidth (LaneVerdict& verdict, const Pass& pass);

/** SPACE: the tails after phrases, and a delay repeat. */
void computeSpace (LaneVerdict& verdict, const Pass& pass);

/** ESSES: the sibilants and how far they stick out. */
void computeEsses (LaneVerdict& verdict, const Pass& pass);

/** LEVEL: the bands in which the beat covers the vocal. */
void computeMasking (LaneVerdict& verdict, const Pass& pass);

/** RECORDING: the times of P-pops and clipped passages. Reads the recording step's results. */
void computeCoach (LaneVerdict& verdict, const Pass& pass);
} // namespace grading
