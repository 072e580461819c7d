#pragma once

#include "grading/FrameStats.h"

/** What grading must know of how the frames were measured. It changes only with the sample rate. */
struct FrameFormat
{
    /** The real lengths are whole numbers of samples, and so differ a little from these. */
    static constexpr double nominalSubBlockSeconds = 0.005;
    static constexpr double nominalEssSliceSeconds = 256.0 / 44100.0;

    double sampleRate = 44100.0;
    int frameLength = 4410; ///< samples
    double subBlockSeconds = nominalSubBlockSeconds;
    double essSliceSeconds = nominalEssSliceSeconds;

    int spectrumFftSize = 4096; ///< samples behind a SpectrumSlice
    std::array<int, SpectrumSlice::numOctaves> octaveBinCount {};
    std::array<int, SpectrumSlice::numThirds> thirdBinCount {}; ///< 0 for a band too narrow to hold a bin
};
