/*
 * Pushes the mono mix through a sliding spectrum and, at every hop, reduces it to the power in an
 * ess band, a body band and the whole spectrum, plus a centroid. The bin ranges depend on the bin
 * width, so prepare() sets up the spectrum before it works them out.
 */
#include "analysis/frames/EssSlicer.h"

#include "analysis/dsp/Samples.h"

#include <cmath>

namespace
{
constexpr int sizeAt44k1 = 512, smallestSize = 128, largestSize = 8192;

constexpr double essFromHz = 4500.0, essToHz = 9500.0;
constexpr double bodyFromHz = 400.0, bodyToHz = 2500.0;
constexpr double centroidFromHz = 3000.0, centroidToHz = 12000.0;
} // namespace

void EssSlicer::prepare (double sampleRate)
{
    const auto size = SlidingSpectrum::sizeFor (sampleRate, sizeAt44k1, smallestSize, largestSize);
    spectrum.prepare (sampleRate, size, size / 2, SlidingSpectrum::Window::periodicHann);

    essBins = binsFromTo (essFromHz, essToHz);
    bodyBins = binsFromTo (bodyFromHz, bodyToHz);
    centroidBins = binsFromTo (centroidFromHz, centroidToHz);
}

BinRange EssSlicer::binsFromTo (double lowHz, double highHz) const noexcept
{
    constexpr double slack = 1.0e-9; // keeps a bin that lies right on an edge, whichever way the division rounds

    // Rounds inwards, so only bins centred inside the band count. With 512 points at 44.1 kHz a
    // bin is about 86.13 Hz wide, and 4500 to 9500 Hz, or 52.2 to 110.3 bins, becomes 53 to 110.
    return spectrum.nearestBins (std::ceil (lowHz / spectrum.getBinHz() - slack),
                                 std::floor (highHz / spectrum.getBinHz() + slack));
}

void EssSlicer::process (std::span<const float> mono, FrameStats& frame) noexcept
{
    const auto addSlice = [&] (std::size_t)
    {
        // Slices beyond the frame's capacity are dropped.
        if (frame.essCount < FrameStats::maxEssSlices)
            frame.essSlices[frame.essCount++] = measure();
    };

    spectrum.push (mono, addSlice);
}

EssSlice EssSlicer::measure() noexcept
{
    const auto powers = spectrum.transform();

    return { .essDb = samples::powerDb (essBins.sumIn (powers)),
             .bodyDb = samples::powerDb (bodyBins.sumIn (powers)),
             .totalDb = samples::powerDb (spectrum.allBins().sumIn (powers)),
             .centroidHz = centroidHz (powers) };
}

float EssSlicer::centroidHz (std::span<const float> powers) const noexcept
{
    double total = 0.0, moment = 0.0, bin = centroidBins.first;

    // Averages the bin numbers, weighted by power: powers 1 and 3 in bins 40 and 41 give 163 / 4 =
    // 40.75, which the bin width turns into Hz.
    for (const double power : centroidBins.in (powers))
    {
        total += power;
        moment += power * bin++;
    }

    // Silence has no centroid, and 0 avoids dividing by zero.
    return total > 0.0 ? static_cast<float> (spectrum.getBinHz() * moment / total) : 0.0f;
}
