#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** What the tests do in a host's place. */
namespace test
{
/** Repeatable white noise at -12 dBFS peak, different in every channel. */
juce::AudioBuffer<float> noiseBlock (int numChannels, int numSamples);

/** A layout by channel counts, 0 for a disabled bus. */
juce::AudioProcessor::BusesLayout layoutOf (int mainIn, int sidechain, int mainOut);

/** Sends the audio in blocks of the given sizes, round and round. True if it all came back bit for bit. */
bool passesThrough (juce::AudioProcessor& processor, const juce::AudioBuffer<float>& audio,
                    const std::vector<int>& blockSizes);

juce::MemoryBlock stateOf (juce::AudioProcessor& processor);
void restore (juce::AudioProcessor& processor, const juce::MemoryBlock& state);

struct Transport final : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setIsPlaying (playing);
        return position;
    }

    bool playing = true;
};
} // namespace test
