#pragma once

#include "analysis/LaneAudioProcessor.h"
#include "playback/TakePlayer.h"

#include <optional>

namespace playback
{
/** A host playing a take over and over, a block at a time, in step with a window whose frames are handed out on a
    clock of the caller's. Every few frames it has the analysis catch up and publish, so that verdicts arrive ten
    times a second of that clock, as they do for a user. One thread at a time may use it.
*/
class PacedPlayer
{
public:
    static constexpr double frameMs = 1000.0 / 60.0;
    static constexpr int framesPerVerdict = 6;

    /** The processor must outlive it. */
    PacedPlayer (LaneAudioProcessor& processorToFeed, Take takeToPlay);

    /** Plays the blocks that fall due in one frame, and on every sixth frame has the analysis publish. */
    void playFrame();

private:
    void playBlock();

    LaneAudioProcessor& processor;
    const Take take;
    std::optional<TakePlayer> player;
    double dueSamples = 0.0;
    int frames = 0;

    JUCE_DECLARE_NON_COPYABLE (PacedPlayer)
};
} // namespace playback
