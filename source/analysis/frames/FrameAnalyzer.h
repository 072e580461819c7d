#pragma once

#include "analysis/frames/BlockMeter.h"
#include "analysis/frames/EssSlicer.h"
#include "analysis/frames/FrameFifo.h"
#include "analysis/frames/HumMeter.h"
#include "analysis/frames/LevelMeter.h"
#include "analysis/frames/LoudnessMeter.h"
#include "analysis/frames/SpectrumSlicer.h"
#include "analysis/frames/StereoMeter.h"
#include "grading/FrameFormat.h"

#include <atomic>

/** Turns the vocal and the beat into one FrameStats for every 100 ms of audio.

    The frames are the same however the audio is cut into chunks. Samples that are not finite, or absurdly large, count
    as 0.

    requestGeneration() is for any thread. Everything else is for one thread at a time, and not the audio thread.
*/
class FrameAnalyzer
{
public:
    /** Starts afresh at this rate. Until the first call, chunks are ignored. */
    void prepare (double sampleRate);

    /** The timing and the band sizes behind the frames, as of the last prepare(). */
    const FrameFormat& getFormat() const noexcept { return format; }

    /** Whether the transport runs during the chunks that follow. */
    void setPlaying (bool isPlaying) noexcept { playing = isPlaying; }

    /** Takes a chunk of any length. The sidechain may be null, and is ignored unless it is just as long. */
    void process (const juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>* sidechain) noexcept;

    /** Takes the oldest finished frame, if there is one. At most 255 wait; later ones are lost. */
    bool popFrame (FrameStats& frame) noexcept { return frameFifo.pop (frame); }

    /** Has the next chunk start from scratch. Returns the generation that frames carry from then on. */
    int requestGeneration() noexcept { return ++requestedGeneration; }

private:
    void followRequestedGeneration() noexcept;
    void resetAccumulators() noexcept;
    void measureRun() noexcept;
    void emitFrame() noexcept;

    FrameFormat format;
    bool prepared = false;
    std::atomic<int> requestedGeneration { 1 };
    int generation = 1;
    std::uint32_t nextSequence = 0;
    bool playing = true, playedDuringFrame = false;

    AudioRun run;
    FrameStats pending;
    std::size_t framePosition = 0;

    LevelMeter levels;
    LoudnessMeter loudness;
    StereoMeter stereo;
    BlockMeter blocks;
    EssSlicer esses;
    SpectrumSlicer spectra;
    HumMeter hum;

    FrameFifo frameFifo;
};
