/*
 * Feeds a take to a processor in blocks. The constructor sets the layout, name, play head and rate
 * before it prepares the processor, and the destructor releases it again. The position ties the
 * rest together: playBlock fills the buffer from there, has the processor work on it in place and
 * then advances, while getPosition reports the block's start to the processor during the call.
 */
#include "playback/TakePlayer.h"

namespace playback
{
namespace
{
juce::AudioProcessor::BusesLayout layoutFor (const Take& take)
{
    const auto vocal = juce::AudioChannelSet::canonicalChannelSet (take.vocal.getNumChannels());
    // Without a beat this asks for 0 channels, which gives the disabled set and so switches the
    // sidechain off.
    const auto beat = juce::AudioChannelSet::canonicalChannelSet (take.beat.getNumChannels());
    return { { vocal, beat }, { vocal } };
}
} // namespace

TakePlayer::TakePlayer (juce::AudioProcessor& processorToFeed, const Take& takeToPlay)
    : processor (processorToFeed),
      take (takeToPlay),
      block (take.vocal.getNumChannels() + take.beat.getNumChannels(), blockSize)
{
    [[maybe_unused]] const auto accepted = processor.setBusesLayout (layoutFor (take));
    jassert (accepted);

    juce::AudioProcessor::TrackProperties track;
    track.name = take.name;
    processor.updateTrackProperties (track);
    processor.setPlayHead (this);
    processor.setRateAndBufferSizeDetails (take.sampleRate, blockSize);
    processor.prepareToPlay (take.sampleRate, blockSize);
}

TakePlayer::~TakePlayer()
{
    processor.releaseResources();
    processor.setPlayHead (nullptr);
}

void TakePlayer::playBlock (int length)
{
    jassert (length <= blockSize);

    // The last argument keeps the memory that the constructor allocated, so a shorter block costs
    // no allocation.
    block.setSize (block.getNumChannels(), length, false, false, true);
    block.clear();
    fill (0, take.vocal);
    fill (take.vocal.getNumChannels(), take.beat);
    processor.processBlock (block, noMidi);
    position += std::min (length, samplesLeft());
}

void TakePlayer::fill (int firstChannel, const juce::AudioBuffer<float>& source)
{
    // The smallest of three limits wins. With 488 samples left, a block of 512 gets those 488 and
    // keeps 24 cleared ones; a beat that ended earlier gives a negative length, and nothing is
    // copied.
    const auto length = std::min ({ block.getNumSamples(), samplesLeft(), source.getNumSamples() - position });

    for (int channel = 0; length > 0 && channel < source.getNumChannels(); ++channel)
        block.copyFrom (firstChannel + channel, 0, source, channel, position, length);
}

void TakePlayer::addLastBlockTo (juce::AudioBuffer<float>& speakers, int start) const
{
    const auto vocalChannels = take.vocal.getNumChannels();

    for (int side = 0; side < speakers.getNumChannels(); ++side)
    {
        // The modulo repeats a mono vocal on each speaker channel.
        speakers.addFrom (side, start, block, side % vocalChannels, 0, block.getNumSamples());

        if (take.hasBeat())
            speakers.addFrom (side, start, block, vocalChannels + side % take.beat.getNumChannels(), 0,
                              block.getNumSamples());
    }
}

juce::Optional<juce::AudioPlayHead::PositionInfo> TakePlayer::getPosition() const
{
    PositionInfo info;
    info.setIsPlaying (samplesLeft() > 0);
    info.setTimeInSamples (position);
    info.setTimeInSeconds (position / take.sampleRate);
    return info;
}

void bounce (juce::AudioProcessor& processor, const Take& take, const Progress& progress)
{
    // Set before the player is built, because its constructor calls prepareToPlay, where a
    // processor may already ask which mode it is in.
    processor.setNonRealtime (true);
    TakePlayer player (processor, take);

    while (player.samplesLeft() > 0)
    {
        player.playBlock (std::min (TakePlayer::blockSize, player.samplesLeft()));

        if (progress)
            progress (1.0 - (double) player.samplesLeft() / take.length());
    }

    processor.setNonRealtime (false);
}
} // namespace playback
