#pragma once

#include "grading/FrameStats.h"

/** What grading must know of how the frames were measured. It changes only with the sample rate. */
struct FrameFormat
{
    double sampleRate = 44100.0;
    int frameLength = 4410; ///< samples
    double subBlockSeconds = 0.005;
    double essSliceSeconds = 256.0 / 44100.0;

    int spectrumFftSize = 4096; ///< samples behind a SpectrumSlice
    std::array<int, SpectrumSlice::numOctaves> octaveBinCount {};
    std::array<int, SpectrumSlice::numThirds> thirdBinCount {}; ///< 0 for a band too narrow to hold a bin
};
