#pragma once

#include "analysis/frames/FrameAnalyzer.h"
#include "support/Tones.h"

#include <gmock/gmock.h>

namespace test
{
using Frames = std::vector<FrameStats>;

/** A prepared analyser that is played to in chunks, as the engine does. */
struct FrameRig
{
    explicit FrameRig (double sampleRate) { analyser.prepare (sampleRate); }

    /** Returns the frames that this audio completed. An empty sidechain stands for none. */
    Frames play (Audio main, Audio sidechain = {}, int chunkLength = 512)
    {
        Frames frames;

        for (int start = 0; start < main.getNumSamples(); start += chunkLength)
        {
            const auto length = std::min (chunkLength, main.getNumSamples() - start);
            const auto chunkOf = [&] (Audio& audio)
            {
                return audio.getNumChannels() > 0
                           ? Audio (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length)
                           : Audio();
            };

            const auto sidechainChunk = chunkOf (sidechain);
            analyser.process (chunkOf (main), &sidechainChunk);

            for (FrameStats frame; analyser.popFrame (frame);)
                frames.push_back (frame);
        }

        return frames;
    }

    FrameAnalyzer analyser;
};

/** The audio with its level swinging by 12 dB, so many times a second. */
inline Audio swelling (Audio audio, double swellsPerSecond, double sampleRate)
{
    const auto swing = sine (swellsPerSecond, 0.6, audio.getNumSamples() / sampleRate, sampleRate);

    for (int i = 0; i < audio.getNumSamples(); ++i)
        audio.setSample (0, i, audio.getSample (0, i) * (1.0f + swing.getSample (0, i)));

    return audio;
}

inline double db (double power)
{
    return 10.0 * std::log10 (power);
}
} // namespace test
