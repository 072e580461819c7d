/*
 * Averages a buffer's channels into a mono stretch and measures the root mean square of a block.
 */
#include "analysis/dsp/Samples.h"

#include <algorithm>
#include <numeric>

namespace samples
{
void mixToMono (const juce::AudioBuffer<float>& buffer, std::size_t start, std::span<float> mix) noexcept
{
    std::fill (mix.begin(), mix.end(), 0.0f);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto* source = buffer.getReadPointer (channel) + start;

        // Cleaning comes before the sum, so a NaN in one channel cannot spoil the others. That
        // channel still counts in the mean: 0.5 and NaN give 0.25.
        for (std::size_t i = 0; i < mix.size(); ++i)
            mix[i] += cleaned (source[i]);
    }

    const auto scale = 1.0f / static_cast<float> (buffer.getNumChannels());

    for (auto& sample : mix)
        sample *= scale;
}

double rms (std::span<const float> block) noexcept
{
    const auto sum =
        std::transform_reduce (block.begin(), block.end(), 0.0, std::plus(), [] (double x) { return x * x; });
    return std::sqrt (sum / static_cast<double> (block.size()));
}
} // namespace samples
