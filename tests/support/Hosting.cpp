/*
 * Plays the host for an audio processor: it makes noise and bus layouts, runs audio through
 * processBlock, and saves and restores state.
 */
#include "support/Hosting.h"

#include <cstring>

namespace test
{
juce::AudioBuffer<float> noiseBlock (int numChannels, int numSamples)
{
    juce::AudioBuffer<float> audio (numChannels, numSamples);
    juce::Random random (1);

    // One generator serves the channels in turn, so they differ from each other, yet its fixed
    // seed gives the same noise at each call.
    for (int channel = 0; channel < numChannels; ++channel)
        std::generate_n (audio.getWritePointer (channel), numSamples, [&] { return random.nextFloat() / 2 - 0.25f; });

    return audio;
}

juce::AudioProcessor::BusesLayout layoutOf (int mainIn, int sidechain, int mainOut)
{
    const auto set = juce::AudioChannelSet::canonicalChannelSet;
    return { { set (mainIn), set (sidechain) }, { set (mainOut) } };
}

bool passesThrough (juce::AudioProcessor& processor, const juce::AudioBuffer<float>& audio,
                    const std::vector<int>& blockSizes)
{
    juce::AudioBuffer<float> sent;
    sent.makeCopyOf (audio);
    juce::MidiBuffer midi;

    for (int start = 0, turn = 0; start < sent.getNumSamples(); ++turn)
    {
        // The sizes take turns and the last block is cut short: 100 samples with sizes 64 and 32
        // run as 64, 32 and 4. The list needs at least one size above zero, or the loop cannot
        // end.
        const auto size = std::min (blockSizes[(size_t) turn % blockSizes.size()], sent.getNumSamples() - start);
        // The block is a view, so the processor's output lands in sent.
        juce::AudioBuffer<float> block (sent.getArrayOfWritePointers(), sent.getNumChannels(), start, size);
        processor.processBlock (block, midi);
        start += size;
    }

    const auto numBytes = (size_t) audio.getNumSamples() * sizeof (float);

    // Input channels beyond the outputs, such as a sidechain, are not compared.
    for (int channel = 0; channel < std::min (audio.getNumChannels(), processor.getTotalNumOutputChannels()); ++channel)
        if (std::memcmp (sent.getReadPointer (channel), audio.getReadPointer (channel), numBytes) != 0)
            return false;

    return true;
}

juce::MemoryBlock stateOf (juce::AudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

void restore (juce::AudioProcessor& processor, const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), (int) state.getSize());
}
} // namespace test
