#pragma once

#include "analysis/dsp/SlidingSpectrum.h"
#include "grading/FrameFormat.h"

/** Takes the medium spectra of the mono mix, from which tone and recording faults are judged. */
class SpectrumSlicer
{
public:
    void prepare (double sampleRate);
    void reset() noexcept { spectrum.reset(); }

    /** framePosition is how many samples of the frame came before these. */
    void process (std::span<const float> mono, std::size_t framePosition, FrameStats&) noexcept;

    /** Fills in the transform's size and how many bins each band has. */
    void describe (FrameFormat&) const noexcept;

private:
    SpectrumSlice measure (std::size_t framePosition) noexcept;

    SlidingSpectrum spectrum;
    std::array<BinRange, SpectrumSlice::numOctaves> octaveBins;
    std::array<BinRange, SpectrumSlice::numThirds> thirdBins;
    std::array<BinRange, SpectrumSlice::numMagnitudeBands> magnitudeBins;
    BinRange flatnessBins;
};
