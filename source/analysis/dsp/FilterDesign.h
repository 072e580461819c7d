#pragma once

#include <vector>

/** The coefficients of one second-order section, with a0 = 1. The default passes its input through. */
struct Sos
{
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
};

enum class BandType
{
    lowPass,
    highPass,
    bandPass
};

// A corner from half the sample rate up would give an unstable filter, so both designs move it to just below.

/** A Butterworth filter by the bilinear transform, with a gain of 1 in its pass band.

    The order must be even. A low-pass or high-pass has its corner at f1, ignores f2 and has order / 2 sections.
    A band-pass runs from f1 to f2 and has order sections; it is silent when no band is left between the two.
    All of the gain is in the first section's numerator.
*/
std::vector<Sos> designButterworth (int order, double f1, double f2, BandType type, double sampleRate);

/** The two sections of the K-weighting of ITU-R BS.1770: a high shelf, then a high-pass. */
std::vector<Sos> designKWeighting (double sampleRate);
