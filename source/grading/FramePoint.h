#pragma once

#include <cstdint>

/** One 100 ms frame of the loudness history that the displays draw. */
struct FramePoint
{
    float rmsDb = -96.0f;
    float peakDb = -96.0f;
    float loudness = -96.0f;     ///< of the vocal, LUFS
    float beatLoudness = -96.0f; ///< LUFS; -96 without a beat
    std::int32_t frameIndex = 0; ///< place on the take's timeline
    bool active = false;         ///< counts towards the crest factor
    bool loud = false;           ///< counts as singing
    bool hasBeat = false;        ///< beatLoudness was measured
};
