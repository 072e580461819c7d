/*
 * Feeds a take to an engine block by block, as a player would, reusing two buffers for the vocal
 * and the beat.
 */
#include "playback/Analyse.h"

namespace playback
{
namespace
{
AudioView::Channels channelsOf (const juce::AudioBuffer<float>& buffer)
{
    return { buffer.getArrayOfReadPointers(), (std::size_t) buffer.getNumChannels() };
}

/** A stretch of the source, with silence where that has ended. */
void copyBlock (const juce::AudioBuffer<float>& source, int start, int length, juce::AudioBuffer<float>& block)
{
    // Zero or less once the source has ended: 1000 samples read from 1024 give -24. The loop below
    // then copies nothing and the cleared block stays silent.
    const auto available = std::min (length, source.getNumSamples() - start);
    // The last argument keeps the allocated memory when a shorter final block comes.
    block.setSize (source.getNumChannels(), length, false, false, true);
    block.clear();

    for (int channel = 0; available > 0 && channel < source.getNumChannels(); ++channel)
        block.copyFrom (channel, 0, source, channel, start, available);
}
} // namespace

void analyse (AnalysisEngine& engine, const Take& take, const Progress& progress)
{
    juce::AudioBuffer<float> vocal, beat;
    engine.prepare (take.sampleRate, nullptr);

    for (int start = 0; start < take.length(); start += TakePlayer::blockSize)
    {
        // The last block is cut to what is left, so the engine gets no padding after the take and
        // progress ends at exactly 1.
        const auto length = std::min (TakePlayer::blockSize, take.length() - start);
        copyBlock (take.vocal, start, length, vocal);
        copyBlock (take.beat, start, length, beat);
        engine.analyse ({ channelsOf (vocal), channelsOf (beat), length });

        if (progress)
            progress ((double) (start + length) / take.length());
    }
}
} // namespace playback
