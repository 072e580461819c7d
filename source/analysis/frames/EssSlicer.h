#pragma once

#include "analysis/dsp/SlidingSpectrum.h"
#include "grading/FrameStats.h"

/** Takes the short spectra of the mono mix, quick enough to follow a single ess. */
class EssSlicer
{
public:
    void prepare (double sampleRate);
    void reset() noexcept { spectrum.reset(); }
    void process (std::span<const float> mono, FrameStats&) noexcept;

    int getHop() const noexcept { return spectrum.getHop(); }

private:
    BinRange binsFromTo (double lowHz, double highHz) const noexcept;
    EssSlice measure() noexcept;
    float centroidHz (std::span<const float> powers) const noexcept;

    SlidingSpectrum spectrum;
    BinRange essBins, bodyBins, centroidBins;
};
