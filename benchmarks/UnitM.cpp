/*
 * Feeds one second of noise to a libebur128 meter per iteration, giving the time by which other
 * figures are divided.
 */
#include "Figure.h"

#include <ebur128.h>
#include <juce_core/juce_core.h>

namespace
{
constexpr unsigned sampleRate = 48000, numChannels = 2;

void timeLoudnessMeter (benchmark::State& state)
{
    std::vector<float> second (sampleRate * numChannels);
    juce::Random random (1);

    for (auto& sample : second)
        sample = random.nextFloat() - 0.5f;

    // Set up outside the loop, so that only adding 48000 frames (96000 interleaved samples) is
    // timed.
    auto* meter = ebur128_init (numChannels, sampleRate, EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK);

    for (auto _ : state)
        ebur128_add_frames_float (meter, second.data(), sampleRate);

    ebur128_destroy (&meter);
}
} // namespace

const bench::Unit bench::unitM { "M", timeLoudnessMeter };
