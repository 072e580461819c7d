/*
 * Copies one stretch of input into fixed arrays, so that the meters share one cleaned copy and
 * need not know the channel layout.
 */
#include "analysis/frames/AudioRun.h"

#include "analysis/dsp/Samples.h"

#include <algorithm>

void AudioRun::load (const juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>* sidechain, std::size_t start,
                     std::size_t count) noexcept
{
    length = count;
    hasSidechain = sidechain != nullptr;

    const auto* first = main.getReadPointer (0) + start;
    // With one channel the index is min (1, 0) = 0, so both sides read the same data. Main needs
    // at least one channel.
    const auto* second = main.getReadPointer (std::min (1, main.getNumChannels() - 1)) + start;

    for (std::size_t i = 0; i < count; ++i)
        left[i] = samples::cleaned (first[i]);

    for (std::size_t i = 0; i < count; ++i)
        stereo[i] = { left[i], samples::cleaned (second[i]) };

    // The maximum below would otherwise keep peaks from the previous run.
    magnitude.fill (0.0f);

    for (int channel = 0; channel < main.getNumChannels(); ++channel)
    {
        const auto* source = main.getReadPointer (channel) + start;

        for (std::size_t i = 0; i < count; ++i)
            magnitude[i] = std::max (magnitude[i], std::abs (samples::cleaned (source[i])));
    }

    samples::mixToMono (main, start, { mono.data(), count });

    // Without a sidechain, beat keeps old samples, so check hasSidechain before reading it.
    if (hasSidechain)
        samples::mixToMono (*sidechain, start, { beat.data(), count });
}
