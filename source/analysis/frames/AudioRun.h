#pragma once

#include "analysis/dsp/DoublePair.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <span>

/** A short stretch of cleaned audio, inside one frame, in the forms that the meters read. */
struct AudioRun
{
    /** Short enough for a run and the filters' working copies of it to stay in the first-level cache. */
    static constexpr std::size_t maxLength = 256;

    template <typename Sample>
    using Samples = std::array<Sample, maxLength>;

    /** Takes count samples, at most maxLength, from start on. The sidechain may be null. */
    void load (const juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>* sidechain, std::size_t start,
               std::size_t count) noexcept;

    std::span<const float> monoMix() const noexcept { return { mono.data(), length }; }

    std::size_t length = 0;
    bool hasSidechain = false;

    Samples<float> left {};
    Samples<DoublePair> stereo {}; // left and right; a mono input is both
    Samples<float> mono {};        // mean of the main channels
    Samples<float> magnitude {};   // largest among the main channels
    Samples<float> beat {};        // mean of the sidechain's channels
};
