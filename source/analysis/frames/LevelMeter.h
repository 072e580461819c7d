#pragma once

#include "analysis/frames/AudioRun.h"
#include "grading/FrameStats.h"

#include <vector>

/** Measures a frame's RMS, peak, level histogram and clipped runs. */
class LevelMeter
{
public:
    void prepare (std::size_t frameLength);
    void reset() noexcept;
    void process (const AudioRun&) noexcept;

    /** Writes the results of a whole frame and starts the next. */
    void finishFrame (FrameStats&) noexcept;

private:
    double sumOfSquares = 0.0;
    float peak = 0.0f;
    std::array<std::size_t, FrameStats::numHistogramBins> histogram {};
    std::vector<float> magnitudes; // clipping is judged against the frame's maximum, known only at its end
};
