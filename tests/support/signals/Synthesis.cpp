/*
 * Makes sounds at renderRate from wavetables and filtered noise, shapes their ends and adds them
 * to a track. A tone begins as a list of spectrum points, which the Wavetable constructor turns
 * into one stored cycle for next() to read at a varying pitch. Random draws come from the caller's
 * generator, so the order of calls affects the sound.
 */
#include "support/signals/Synthesis.h"

namespace signals
{
namespace
{
constexpr float thirdOctaveWidth = 0.2316f; // as a share of the band's centre frequency

// Needs at least two points. The search leaves out both ends, so a frequency outside the list
// continues its nearest line. With 400 Hz at -32.5 dB and 630 Hz at -30.5 dB, 500 Hz lies 0.49 of
// the way and gets about -31.5 dB.
float bandDbAt (float hz, std::span<const SpectrumPoint> spectrum)
{
    const auto above = std::find_if (spectrum.begin() + 1, spectrum.end() - 1, [hz] (auto p) { return p.hz >= hz; });
    const auto below = above - 1;
    return juce::jmap (std::log (hz / below->hz) / std::log (above->hz / below->hz), below->bandDb, above->bandDb);
}

template <size_t size>
std::array<float, size> sineCycle()
{
    std::array<float, size> cycle {};

    for (size_t i = 0; i < size; ++i)
        cycle[i] = (float) std::sin (juce::MathConstants<double>::twoPi * (double) i / size);

    return cycle;
}

template <typename Iterator>
void fadeIn (Iterator sample, int length)
{
    for (int i = 0; i < length; ++i)
    {
        const auto x = (float) i / (float) length;
        *sample++ *= x * x * (3.0f - 2.0f * x);
    }
}
} // namespace

Wavetable::Wavetable (float fundamentalHz, std::span<const SpectrumPoint> spectrum, juce::Random& phases)
{
    static const auto sine = sineCycle<size>();

    for (size_t harmonic = 1; (float) harmonic * fundamentalHz < spectrum.back().hz; ++harmonic)
    {
        const auto harmonicsInBand = thirdOctaveWidth * (float) harmonic;
        const auto bandGain = juce::Decibels::decibelsToGain (bandDbAt ((float) harmonic * fundamentalHz, spectrum));
        // Shares the band's power among its harmonics, each of which has half its amplitude
        // squared. Around harmonic 10 there are 2.3 in a band, so the amplitude is 0.93 of the
        // band's gain.
        const auto amplitude = bandGain * std::sqrt (2.0f / harmonicsInBand);
        const auto phase = (size_t) phases.nextInt ((int) size);

        // The extra last sample equals the first, so that next() can interpolate past index 2047
        // without wrapping.
        for (size_t i = 0; i <= size; ++i)
            cycle[i] += amplitude * sine[(harmonic * i + phase) % size];
    }
}

std::vector<float> bandNoise (double seconds, double lowHz, double highHz, juce::Random& random)
{
    std::vector<float> noise ((size_t) samplesIn (seconds));
    std::generate (noise.begin(), noise.end(), [&random] { return between (random, -1.0f, 1.0f); });

    for (const auto& edge : { juce::IIRCoefficients::makeHighPass (renderRate, lowHz),
                              juce::IIRCoefficients::makeLowPass (renderRate, highHz) })
    {
        juce::SingleThreadedIIRFilter filter;
        filter.setCoefficients (edge);
        filter.processSamples (noise.data(), (int) noise.size());
    }

    return noise;
}

void fade (std::span<float> sound, double inSeconds, double outSeconds)
{
    fadeIn (sound.begin(), std::min ((int) sound.size(), samplesIn (inSeconds)));
    fadeIn (sound.rbegin(), std::min ((int) sound.size(), samplesIn (outSeconds)));
}

void mixInto (juce::AudioBuffer<float>& track, int channel, double startSeconds, std::span<const float> sound,
              float gainDb)
{
    const auto start = samplesIn (startSeconds);

    // A sound that starts at or past the end has no length left and is skipped.
    if (const auto length = std::min ((int) sound.size(), track.getNumSamples() - start); length > 0)
        track.addFrom (channel, start, sound.data(), length, juce::Decibels::decibelsToGain (gainDb));
}
} // namespace signals
