#include "playback/PacedPlayer.h"

namespace playback
{
PacedPlayer::PacedPlayer (LaneAudioProcessor& processorToFeed, Take takeToPlay)
    : processor (processorToFeed),
      take (std::move (takeToPlay))
{
}

void PacedPlayer::playFrame()
{
    for (dueSamples += take.sampleRate * frameMs / 1000.0; dueSamples >= TakePlayer::blockSize;
         dueSamples -= TakePlayer::blockSize)
        playBlock();

    if (++frames % framesPerVerdict == 0)
        processor.finishAnalysis();
}

void PacedPlayer::playBlock()
{
    // From the top again, as a host does at the end of a loop.
    if (! player || player->samplesLeft() < TakePlayer::blockSize)
        player.emplace (processor, take);

    player->playBlock();
}
} // namespace playback
