#pragma once

#include "playback/Take.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace playback
{
/** Does for one plug-in what a host does: sets up its buses, names its track, runs its play head and sends it a
    take, block by block. After the end of the take the transport is stopped and the blocks are silent.

    The processor and the take must outlive it. One thread at a time may use it.
*/
class TakePlayer final : private juce::AudioPlayHead
{
public:
    static constexpr int blockSize = 512;

    TakePlayer (juce::AudioProcessor& processorToFeed, const Take& takeToPlay);
    ~TakePlayer() override;

    /** Processes the next samples, blockSize at most. It allocates nothing. */
    void playBlock (int length = blockSize);

    /** Adds what a listener would hear of the last block, the plug-in's output and the beat, to the speakers. */
    void addLastBlockTo (juce::AudioBuffer<float>& speakers, int start) const;

    int samplesLeft() const { return take.length() - position; }

private:
    juce::Optional<PositionInfo> getPosition() const override;
    void fill (int firstChannel, const juce::AudioBuffer<float>& source);

    juce::AudioProcessor& processor;
    const Take& take;
    juce::AudioBuffer<float> block;
    juce::MidiBuffer noMidi;
    int position = 0;

    JUCE_DECLARE_NON_COPYABLE (TakePlayer)
};

/** Called after each block with the share of the take played so far, which ends at 1. */
using Progress = std::function<void (double)>;

/** Plays the whole take on this thread, as fast as the plug-in accepts it, as a host bounces a track. */
void bounce (juce::AudioProcessor& processor, const Take& take, const Progress& progress = {});
} // namespace playback
