/*
 * Holds the latest window of samples in a doubled ring and turns it into bin powers on request.
 * The push template hands stretches of input to store and signals when a hop is complete;
 * transform then windows recent() and runs the FFT. prepare must come first, as it sizes every
 * buffer. The range functions turn frequencies into bins, using the bin width that prepare sets.
 */
#include "analysis/dsp/SlidingSpectrum.h"

#include <juce_dsp/juce_dsp.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>

#if JUCE_DSP_USE_STATIC_FFTW
extern "C" void fftwf_cleanup();

namespace
{
/** FFTW keeps its planner until told otherwise, which would leak each time a host unloads the plug-in. */
const juce::ScopeGuard freePlannerOnUnload { [] { fftwf_cleanup(); } };
} // namespace
#endif

// An empty range may start beyond the powers, so it is answered without using its first bin as an
// offset.
std::span<const float> BinRange::in (std::span<const float> powers) const noexcept
{
    return size() > 0 ? powers.subspan (static_cast<std::size_t> (first), static_cast<std::size_t> (size()))
                      : powers.first (0);
}

double BinRange::sumIn (std::span<const float> powers) const noexcept
{
    const auto bins = in (powers);
    // The reduction may add elements in any order, so each is widened to double first; otherwise
    // two floats could be added in single precision.
    return std::transform_reduce (bins.begin(), bins.end(), 0.0, std::plus(), [] (double power) { return power; });
}

double BinRange::sumOfMagnitudesIn (std::span<const float> powers) const noexcept
{
    const auto bins = in (powers);
    return std::accumulate (bins.begin(), bins.end(), 0.0,
                            [] (double sum, float power) { return sum + std::sqrt (power); });
}

SlidingSpectrum::SlidingSpectrum() = default;
SlidingSpectrum::~SlidingSpectrum() = default;

int SlidingSpectrum::sizeFor (double sampleRate, int sizeAt44k1, int smallest, int largest)
{
    // Rounds the exponent, not the size: 2048 at 96 kHz scales to about 4458, whose log2 of 12.12
    // gives 4096. The limits must be powers of two themselves for the result to stay one.
    const auto size = std::exp2 (std::nearbyint (std::log2 (sampleRate * sizeAt44k1 / 44100.0)));
    return static_cast<int> (std::clamp<double> (size, smallest, largest));
}

void SlidingSpectrum::prepare (double sampleRate, int size, int hop, Window shape)
{
    const auto length = static_cast<std::size_t> (size);

    // The FFT takes the exponent, so 2048 becomes 11. This is where a size that is not a power of
    // two would go wrong.
    fft = std::make_unique<juce::dsp::FFT> (std::countr_zero (length));
    clock = BlockClock (static_cast<std::size_t> (hop));
    binHz = sampleRate / size;
    ring.assign (2 * length, 0.0f);
    // The real-only transform works in place and needs twice the window length.
    work.assign (2 * length, 0.0f);
    powers.assign (length / 2 + 1, 0.0f);
    window.resize (length);

    const auto radiansPerSample = 2.0 * std::numbers::pi / (shape == Window::periodicHann ? size : size - 1);

    for (std::size_t i = 0; i < length; ++i)
        window[i] = static_cast<float> (0.5 - 0.5 * std::cos (radiansPerSample * static_cast<double> (i)));

    reset();
}

void SlidingSpectrum::reset() noexcept
{
    writePosition = 0;
    // The ring need not be cleared: a whole window of new samples overwrites it before the next
    // spectrum is due.
    clock.restart (window.size());
}

void SlidingSpectrum::store (std::span<const float> samples) noexcept
{
    const auto length = window.size();

    while (! samples.empty())
    {
        const auto count = std::min (samples.size(), length - writePosition);
        // With a window of 4, storing a to f leaves e f c d e f c d and a write position of 2,
        // from where recent() reads c d e f.
        std::copy_n (samples.data(), count, ring.data() + writePosition);
        std::copy_n (samples.data(), count, ring.data() + writePosition + length);
        writePosition = (writePosition + count) % length;
        samples = samples.subspan (count);
    }
}

std::span<const float> SlidingSpectrum::transform() noexcept
{
    // The product goes into work because the FFT overwrites its input, and the ring is still
    // needed for the next hop.
    juce::FloatVectorOperations::multiply (work.data(), recent().data(), window.data(), window.size());
    fft->performRealOnlyForwardTransform (work.data(), true);

    for (std::size_t bin = 0; bin < powers.size(); ++bin)
        powers[bin] = work[2 * bin] * work[2 * bin] + work[2 * bin + 1] * work[2 * bin + 1];

    return powers;
}

BinRange SlidingSpectrum::binsBetween (double lowHz, double highHz) const noexcept
{
    // Both ends round up, so neighbouring bands never share a bin: with 10 Hz bins, 95 to 120 Hz
    // gives bins 10 and 11, and a band from 120 Hz starts at 12.
    const auto firstFrom = [this] (double hz)
    { return static_cast<int> (std::clamp<double> (std::ceil (hz / binHz), 0, allBins().end)); };

    return { firstFrom (lowHz), firstFrom (highHz) };
}

BinRange SlidingSpectrum::nearestBins (double firstBin, double lastBin) const noexcept
{
    const auto nearest = [this] (double bin) { return static_cast<int> (std::clamp<double> (bin, 0, getSize() / 2)); };
    // One past the last bin, so 3 to 5 gives { 3, 6 }. A range wholly above the spectrum still
    // holds the top bin.
    return { nearest (firstBin), nearest (lastBin) + 1 };
}

BinRange SlidingSpectrum::thirdOctaveAround (double centreHz) const noexcept
{
    // A sixth of an octave to each side: 1000 Hz gives about 891 to 1122 Hz.
    const auto halfWidth = std::exp2 (1.0 / 6.0);
    return binsBetween (centreHz / halfWidth, centreHz * halfWidth);
}
