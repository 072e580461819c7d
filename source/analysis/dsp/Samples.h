#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>
#include <span>

/** Small things done with samples, which may hold anything when they come from a host. */
namespace samples
{
/** 100 dB over full scale: no longer audio, and on its way to overflowing a spectrum. */
constexpr float limit = 100000.0f;

/** The sample itself, or 0 in place of a NaN, an infinity or anything from the limit up. */
inline float cleaned (float sample) noexcept
{
    return std::abs (sample) < limit ? sample : 0.0f;
}

/** Far beyond any audio at both ends. */
constexpr double lowestRate = 100.0, highestRate = 1.0e7;

/** The rate itself for any real device. A nonsensical one is held where buffers sized from it stay reasonable. */
inline double workableRate (double sampleRate) noexcept
{
    return sampleRate > lowestRate ? std::min (sampleRate, highestRate) : lowestRate;
}

/** Fills mix with the mean of the buffer's cleaned channels, from the given sample on. There must be a channel. */
void mixToMono (const juce::AudioBuffer<float>& buffer, std::size_t start, std::span<float> mix) noexcept;

/** The root mean square of at least one sample. */
double rms (std::span<const float> block) noexcept;

/** A power in dB. The floor is added to it, so that silence reads -120 dB by default. */
inline float powerDb (double power, double floor = 1.0e-12) noexcept
{
    return static_cast<float> (10.0 * std::log10 (power + floor));
}
} // namespace samples
