#pragma once

#include <span>

/** A stretch of vocal and beat in someone else's memory: a host's block, or a chunk in the capture FIFO. */
struct AudioView
{
    using Channels = std::span<const float* const>;

    static constexpr size_t maxChannels = 2; ///< on each bus

    Channels main;
    Channels sidechain; ///< empty when none came with the audio
    int numSamples = 0;
    bool playing = true; ///< the host's transport
};
