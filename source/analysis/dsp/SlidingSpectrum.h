#pragma once

#include "analysis/dsp/BlockClock.h"

#include <memory>
#include <span>
#include <vector>

namespace juce::dsp
{
class FFT;
}

/** The FFT bins from first up to, but not including, end. Empty unless first < end. */
struct BinRange
{
    int size() const noexcept { return std::max (0, end - first); }

    /** The powers of these bins. */
    std::span<const float> in (std::span<const float> powers) const noexcept;

    double sumIn (std::span<const float> powers) const noexcept;
    double sumOfMagnitudesIn (std::span<const float> powers) const noexcept;

    /** The bins that are in both ranges. */
    BinRange within (BinRange limits) const noexcept
    {
        return { std::max (first, limits.first), std::min (end, limits.end) };
    }

    int first = 0, end = 0;
};

/** Keeps the latest samples of a signal and gives their power spectrum at a fixed hop. */
class SlidingSpectrum
{
public:
    enum class Window
    {
        periodicHann,
        symmetricHann
    };

    SlidingSpectrum();
    ~SlidingSpectrum();

    /** The power of two that spans about as long at this rate as sizeAt44k1 does at 44.1 kHz, within the limits. */
    static int sizeFor (double sampleRate, int sizeAt44k1, int smallest, int largest);

    /** The size must be a power of two. */
    void prepare (double sampleRate, int size, int hop, Window);

    /** Starts again: the next spectrum is due once a whole window of new samples has arrived. */
    void reset() noexcept;

    /** Takes samples in. Whenever a spectrum is due it calls due (how many of these samples have been taken). */
    template <typename Due>
    void push (std::span<const float> samples, Due&& due)
    {
        const auto add = [&] (std::size_t begin, std::size_t end) { store (samples.subspan (begin, end - begin)); };
        clock.advance (samples.size(), add, due);
    }

    /** The samples under the window, oldest first. */
    std::span<const float> recent() const noexcept { return { ring.data() + writePosition, window.size() }; }

    /** The unscaled powers of recent() for allBins(), valid until the next call. */
    std::span<const float> transform() noexcept;

    int getSize() const noexcept { return static_cast<int> (window.size()); }
    int getHop() const noexcept { return static_cast<int> (clock.getLength()); }
    double getBinHz() const noexcept { return binHz; }

    /** From 0 Hz to half the sample rate, both included. */
    BinRange allBins() const noexcept { return { 0, getSize() / 2 + 1 }; }

    /** The bins at or above lowHz and below highHz. */
    BinRange binsBetween (double lowHz, double highHz) const noexcept;

    /** From one bin to another, both included. An end beyond the spectrum stands for the nearest bin there is. */
    BinRange nearestBins (double firstBin, double lastBin) const noexcept;

    BinRange thirdOctaveAround (double centreHz) const noexcept;

private:
    void store (std::span<const float> samples) noexcept;

    std::unique_ptr<juce::dsp::FFT> fft;
    BlockClock clock;
    double binHz = 0.0;
    std::vector<float> ring; // holds every sample twice, a window apart, so that recent() never wraps
    std::size_t writePosition = 0;
    std::vector<float> window, work, powers;
};
