/*
 * Turns the mono mix into overlapping spectra and boils each one down to a slice of band powers,
 * mean magnitudes, flatness and RMS. The bin ranges depend on the sample rate and are worked out
 * once in prepare, which must therefore run before process or describe. Each finished window calls
 * back into measure, and the slice is appended to the frame being filled.
 */
#include "analysis/frames/SpectrumSlicer.h"

#include "analysis/dsp/Samples.h"
#include "reference/Bands.h"

#include <cmath>
#include <functional>

namespace
{
constexpr int sizeAt44k1 = 4096, smallestSize = 2048, largestSize = 32768;
constexpr double flatnessFromHz = 100.0, flatnessToHz = 8000.0;

struct Band
{
    double lowHz, highHz;
};

/** In the order of SpectrumSlice::MagnitudeBand. */
constexpr std::array<Band, SpectrumSlice::numMagnitudeBands> magnitudeBands {
    { { 40, 120 }, { 200, 500 }, { 500, 3000 }, { 10000, 20000 }, { 5000, 8000 }, { 30, 80 } }
};

/** The geometric mean of the powers over their arithmetic mean. */
float flatnessOf (std::span<const float> powers)
{
    // Keeps the logarithm finite when a bin holds no power. Digital silence then gives a flatness
    // of 1, like any spectrum of equal powers.
    constexpr double floor = 1.0e-20;

    if (powers.empty())
        return 0.0f;

    double sum = 0.0, sumOfLogs = 0.0;

    for (const auto power : powers)
    {
        sum += power + floor;
        sumOfLogs += std::log (power + floor);
    }

    const auto count = static_cast<double> (powers.size());
    // The geometric mean comes from the mean of the logarithms, as a product of thousands of
    // powers would leave the range of a double. Powers of 1 and 4 give 2 / 2.5 = 0.8.
    return static_cast<float> (std::exp (sumOfLogs / count) / (sum / count));
}
} // namespace

void SpectrumSlicer::prepare (double sampleRate)
{
    const auto size = SlidingSpectrum::sizeFor (sampleRate, sizeAt44k1, smallestSize, largestSize);
    // A hop of half the size makes neighbouring windows overlap by half.
    spectrum.prepare (sampleRate, size, size / 2, SlidingSpectrum::Window::symmetricHann);

    const auto binHz = spectrum.getBinHz();
    const BinRange innerBins { 1, size / 2 }; // without 0 Hz and half the sample rate
    const auto& octaveEdges = SpectrumSlice::octaveEdgesHz;

    for (std::size_t band = 0; band < octaveBins.size(); ++band)
        octaveBins[band] = spectrum.binsBetween (octaveEdges[band], octaveEdges[band + 1]).within (innerBins);

    for (std::size_t band = 0; band < thirdBins.size(); ++band)
        thirdBins[band] = spectrum.thirdOctaveAround (bands::centresHz[band]).within (innerBins);

    // Rounds outwards so that the band's edges are covered: with bins 10.77 Hz wide, 40 to 120 Hz
    // becomes bins 3 to 12. Unlike the other ranges, these are not cut to innerBins.
    for (std::size_t band = 0; band < magnitudeBins.size(); ++band)
        magnitudeBins[band] = spectrum.nearestBins (std::floor (magnitudeBands[band].lowHz / binHz),
                                                    std::ceil (magnitudeBands[band].highHz / binHz));

    flatnessBins =
        spectrum.nearestBins (std::floor (flatnessFromHz / binHz), std::ceil (flatnessToHz / binHz)).within (innerBins);
}

void SpectrumSlicer::describe (FrameFormat& format) const noexcept
{
    format.spectrumFftSize = spectrum.getSize();
    std::transform (octaveBins.begin(), octaveBins.end(), format.octaveBinCount.begin(), std::mem_fn (&BinRange::size));
    std::transform (thirdBins.begin(), thirdBins.end(), format.thirdBinCount.begin(), std::mem_fn (&BinRange::size));
}

void SpectrumSlicer::process (std::span<const float> mono, std::size_t framePosition, FrameStats& frame) noexcept
{
    const auto addSlice = [&] (std::size_t samplesTaken)
    {
        // Once the frame's array is full, further spectra are dropped before any transform is
        // computed.
        if (frame.spectrumCount < FrameStats::maxSpectra)
            frame.spectra[frame.spectrumCount++] = measure (framePosition + samplesTaken);
    };

    spectrum.push (mono, addSlice);
}

SpectrumSlice SpectrumSlicer::measure (std::size_t framePosition) noexcept
{
    const auto powers = spectrum.transform();
    const auto power = [powers] (BinRange bins) { return static_cast<float> (bins.sumIn (powers)); };
    // The divisor is at least 1, so a band without bins reads 0 and not NaN.
    const auto magnitude = [powers] (BinRange bins)
    { return static_cast<float> (bins.sumOfMagnitudesIn (powers) / std::max (1, bins.size())); };

    SpectrumSlice slice;
    slice.rms = static_cast<float> (samples::rms (spectrum.recent()));
    slice.flatness = flatnessOf (flatnessBins.in (powers));
    // A float holds whole numbers exactly up to 16777216, which bounds the positions that can be
    // stored without rounding.
    slice.position = static_cast<float> (framePosition);
    std::transform (octaveBins.begin(), octaveBins.end(), slice.octavePower.begin(), power);
    std::transform (thirdBins.begin(), thirdBins.end(), slice.thirdPower.begin(), power);
    std::transform (magnitudeBins.begin(), magnitudeBins.end(), slice.meanMagnitude.begin(), magnitude);
    return slice;
}
