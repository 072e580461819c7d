/*
 * Synthesises test signals sample by sample. The mono sources pass through generated(), which sets
 * the length and the clock; stereo() and mixed() then combine finished buffers.
 */
#include "support/Tones.h"

#include <limits>

namespace test
{
Audio generated (double seconds, double sampleRate, const std::function<double (double)>& sampleAt)
{
    Audio audio (1, juce::roundToInt (seconds * sampleRate));

    // The function is called once per sample, in order, which whiteNoise() needs for its
    // repeatable sequence. Time comes from the index, so rounding errors don't add up.
    for (int i = 0; i < audio.getNumSamples(); ++i)
        audio.setSample (0, i, static_cast<float> (sampleAt (i / sampleRate)));

    return audio;
}

Audio silence (double seconds, double sampleRate)
{
    return generated (seconds, sampleRate, [] (double) { return 0.0; });
}

Audio sine (double hz, double amplitude, double seconds, double sampleRate)
{
    const auto radiansPerSecond = juce::MathConstants<double>::twoPi * hz;
    return generated (seconds, sampleRate,
                      [=] (double time) { return amplitude * std::sin (radiansPerSecond * time); });
}

Audio whiteNoise (double peak, double seconds, double sampleRate, int seed)
{
    juce::Random random (seed);
    return generated (seconds, sampleRate, [&] (double) { return peak * (2.0 * random.nextDouble() - 1.0); });
}

Audio hostileNoise (double seconds, double sampleRate)
{
    using Limits = std::numeric_limits<float>;
    const std::array nasty { Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(),
                             Limits::max(),       -1.0e20f,           99999.0f,
                             Limits::denorm_min() };

    auto audio = whiteNoise (1.0, seconds, sampleRate);

    // A step of 3 through 7 values reaches them all, in the order 0, 3, 6, 2, 5, 1, 4, within 21
    // samples.
    for (int i = 0; i < audio.getNumSamples(); i += 3)
        audio.setSample (0, i, nasty[static_cast<std::size_t> (i) % nasty.size()]);

    return audio;
}

// The left signal sets the length, so the right one must be at least as long.
Audio stereo (const Audio& left, const Audio& right)
{
    Audio audio (2, left.getNumSamples());
    audio.copyFrom (0, 0, left, 0, 0, audio.getNumSamples());
    audio.copyFrom (1, 0, right, 0, 0, audio.getNumSamples());
    return audio;
}

// Adds to the first channel over the first signal's length; the second must be no shorter.
Audio mixed (Audio first, const Audio& second)
{
    first.addFrom (0, 0, second, 0, 0, first.getNumSamples());
    return first;
}
} // namespace test
