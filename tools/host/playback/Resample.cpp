#include "playback/Resample.h"

#include <juce_dsp/juce_dsp.h>

#include <numeric>

namespace playback
{
namespace
{
constexpr int zeroCrossings = 16; // on either side of the centre
constexpr double kaiserBeta = 7.5;
constexpr int maximumPhases = 4096; // enough for every pair of the usual rates to be exact

double windowedSinc (double x)
{
    if (std::abs (x) >= zeroCrossings)
        return 0.0;

    const auto bessel = juce::dsp::SpecialFunctions::besselI0;
    const auto angle = juce::MathConstants<double>::pi * x;
    const auto window = bessel (kaiserBeta * std::sqrt (1.0 - juce::square (x / zeroCrossings))) / bessel (kaiserBeta);
    return window * (std::abs (angle) < 1.0e-9 ? 1.0 : std::sin (angle) / angle);
}

/** A low-pass filter, tabled for each position that an output sample can take between two input samples. */
class PolyphaseFilter
{
public:
    PolyphaseFilter (double fromRate, double toRate)
        : bandwidth (std::min (1.0, toRate / fromRate)),
          reach ((int) std::ceil (zeroCrossings / bandwidth)),
          phases (phasesFor (juce::roundToInt (fromRate), juce::roundToInt (toRate)))
    {
        for (int phase = 0; phase < phases; ++phase)
            for (int tap = 1 - reach; tap <= reach; ++tap)
                taps.push_back ((float) (bandwidth * windowedSinc (bandwidth * (tap - (double) phase / phases))));
    }

    /** The signal at a position counted in input samples; it is silent beyond its ends. */
    float valueAt (double position, const float* input, int length) const
    {
        const auto step = (juce::int64) (position * phases + 0.5);
        const auto first = (int) (step / phases) + 1 - reach;
        const auto* row = taps.data() + step % phases * 2 * reach;
        const auto from = std::max (0, -first);
        const auto to = std::max (from, std::min (2 * reach, length - first));
        return std::transform_reduce (row + from, row + to, input + (first + from), 0.0f);
    }

private:
    static int phasesFor (int from, int to) { return juce::jlimit (1, maximumPhases, to / std::gcd (from, to)); }

    double bandwidth;
    int reach, phases;
    std::vector<float> taps;
};
} // namespace

juce::AudioBuffer<float> resample (juce::AudioBuffer<float> audio, double fromRate, double toRate)
{
    if (juce::approximatelyEqual (fromRate, toRate))
        return audio;

    const PolyphaseFilter filter (fromRate, toRate);
    const auto step = fromRate / toRate;
    juce::AudioBuffer<float> result (audio.getNumChannels(), juce::roundToInt (audio.getNumSamples() / step));

    for (int channel = 0; channel < result.getNumChannels(); ++channel)
    {
        const auto* input = audio.getReadPointer (channel);
        auto* output = result.getWritePointer (channel);

        for (int i = 0; i < result.getNumSamples(); ++i)
            output[i] = filter.valueAt (i * step, input, audio.getNumSamples());
    }

    return result;
}
} // namespace playback
