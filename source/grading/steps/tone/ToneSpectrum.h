#pragma once

#include "grading/FrameFormat.h"
#include "grading/FrameWindow.h"

#include <optional>

namespace grading
{
/** The long-term spectrum of a take: the A-weighted mean level per FFT bin of each band. */
struct ToneSpectrum
{
    using Regions = std::array<float, SpectrumSlice::numOctaves>;
    using Thirds = std::array<float, SpectrumSlice::numThirds>;

    /** Nothing when the window holds too little sound to go by. */
    static std::optional<ToneSpectrum> measure (const FrameWindow& window, const FrameFormat& format);

    /** The thirds relative to the mean of the measured ones among these; all NaN when there is none. */
    Thirds thirdsRelativeTo (const std::vector<int>& referenceBands) const;

    Regions regionDb {}; ///< relative to 500-1000 Hz
    Thirds thirdDb {};   ///< NaN for a band without bins or without power
};

/** The finite values at those of the indices that exist. */
std::vector<float> valuesAt (std::span<const float> values, const std::vector<int>& indices);
} // namespace grading
