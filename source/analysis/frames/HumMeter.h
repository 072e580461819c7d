#pragma once

#include "analysis/dsp/SlidingSpectrum.h"
#include "grading/FrameStats.h"

/** Every two seconds, takes a spectrum of the mono mix fine enough to show mains hum as a peak. */
class HumMeter
{
public:
    void prepare (double sampleRate);
    void reset() noexcept { spectrum.reset(); }
    void process (std::span<const float> mono, FrameStats&) noexcept;

private:
    float ratioAt (double hz, std::span<const float> powers) const noexcept;

    SlidingSpectrum spectrum;
};
