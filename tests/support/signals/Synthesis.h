#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

/** What the generated singer and beat are made from. */
namespace signals
{
/** Everything is rendered at this rate and then resampled, which makes it the same take at any other. */
constexpr double renderRate = 48000.0;

inline int samplesIn (double seconds)
{
    return juce::roundToInt (seconds * renderRate);
}

/** Evenly distributed. Unlike the standard library's distributions, it is the same on every platform. */
inline float between (juce::Random& random, float low, float high)
{
    return low + (high - low) * random.nextFloat();
}

/** A corner of a spectrum that is drawn with straight lines over log frequency. */
struct SpectrumPoint
{
    float hz;
    float bandDb; ///< The power in a third of an octave, in dBFS.
};

/** One cycle of a tone whose harmonics follow a spectrum, and end at its last point. */
class Wavetable
{
public:
    Wavetable (float fundamentalHz, std::span<const SpectrumPoint> spectrum, juce::Random& phases);

    /** The next sample, at a pitch near the fundamental. */
    float next (float hz)
    {
        position += hz * (float) (size / renderRate);
        position -= position >= size ? size : 0;
        const auto index = (size_t) position;
        return cycle[index] + (position - (float) index) * (cycle[index + 1] - cycle[index]);
    }

private:
    static constexpr size_t size = 2048;

    std::array<float, size + 1> cycle {};
    float position = 0.0f;
};

/** White noise between -1 and 1, cut off at 12 dB per octave outside a band. */
std::vector<float> bandNoise (double seconds, double lowHz, double highHz, juce::Random& random);

/** Fades a sound in and out, smoothly enough to leave no click. */
void fade (std::span<float> sound, double inSeconds, double outSeconds);

/** Adds a sound to one channel, as far as it fits. */
void mixInto (juce::AudioBuffer<float>& track, int channel, double startSeconds, std::span<const float> sound,
              float gainDb);
} // namespace signals
