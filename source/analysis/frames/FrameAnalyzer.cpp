/*
 * Cuts incoming chunks into short runs that never cross a frame's end, and passes each run to all
 * the meters. Some meters write into the pending frame as they go, others keep totals until the
 * frame is complete. Finished frames are numbered and queued for popFrame().
 */
#include "analysis/frames/FrameAnalyzer.h"

#include "analysis/dsp/Samples.h"

#include <cmath>

void FrameAnalyzer::prepare (double sampleRate)
{
    const auto rate = samples::workableRate (sampleRate);

    format.sampleRate = rate;
    format.frameLength = static_cast<int> (std::nearbyint (rate * FrameStats::seconds));

    levels.prepare (static_cast<std::size_t> (format.frameLength));
    loudness.prepare (rate);
    stereo.prepare (rate);
    blocks.prepare (rate);
    esses.prepare (rate);
    spectra.prepare (rate);
    hum.prepare (rate);

    // Blocks and hops are whole numbers of samples, so the format gives their true durations, and
    // the meters must be prepared first.
    format.subBlockSeconds = static_cast<double> (blocks.getSubBlockLength()) / rate;
    format.essSliceSeconds = esses.getHop() / rate;
    spectra.describe (format);

    resetAccumulators();
    prepared = true;
}

void FrameAnalyzer::process (const juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>* sidechain) noexcept
{
    if (! prepared)
        return;

    // Comes before the channel check, so even a chunk without channels carries out a requested
    // restart.
    followRequestedGeneration();

    if (main.getNumChannels() < 1)
        return;

    if (sidechain != nullptr && (sidechain->getNumChannels() < 1 || sidechain->getNumSamples() != main.getNumSamples()))
        sidechain = nullptr;

    const juce::ScopedNoDenormals flushDenormals;
    const auto numSamples = static_cast<std::size_t> (main.getNumSamples());
    const auto frameLength = static_cast<std::size_t> (format.frameLength);
    // Only raised here, so a frame counts as played even if the transport ran for just part of it.
    playedDuringFrame |= playing;

    for (std::size_t start = 0; start < numSamples; start += run.length)
    {
        // A run ends with the chunk, the frame or the array, whichever is first. With frames of
        // 4410 samples, a chunk of 512 that arrives at position 4300 becomes runs of 110, 256 and
        // 146.
        run.load (main, sidechain, start,
                  std::min ({ numSamples - start, frameLength - framePosition, AudioRun::maxLength }));
        pending.monoInput |= main.getNumChannels() == 1;
        measureRun();

        if (framePosition == frameLength)
            emitFrame();
    }
}

void FrameAnalyzer::followRequestedGeneration() noexcept
{
    // Several requests between two chunks cause one restart, with the latest number. Frames
    // already queued stay there and keep their old generation.
    if (const auto requested = requestedGeneration.load(); requested != generation)
    {
        resetAccumulators();
        generation = requested;
        nextSequence = 0;
    }
}

void FrameAnalyzer::resetAccumulators() noexcept
{
    pending = {};
    framePosition = 0;

    levels.reset();
    loudness.reset();
    stereo.reset();
    blocks.reset();
    esses.reset();
    spectra.reset();
    hum.reset();
}

void FrameAnalyzer::measureRun() noexcept
{
    levels.process (run);
    loudness.process (run);
    stereo.process (run);
    blocks.process (run, pending);
    esses.process (run.monoMix(), pending);
    // Needs the position of the run's first sample, so framePosition moves on only after the
    // meters are done.
    spectra.process (run.monoMix(), framePosition, pending);
    hum.process (run.monoMix(), pending);

    framePosition += run.length;
}

void FrameAnalyzer::emitFrame() noexcept
{
    pending.generation = generation;
    pending.sequence = nextSequence++;
    pending.playing = playedDuringFrame;
    // These three hold their totals themselves and must write them before the frame is pushed.
    levels.finishFrame (pending);
    loudness.finishFrame (pending, framePosition);
    stereo.finishFrame (pending);
    frameFifo.push (pending);

    pending = {};
    framePosition = 0;
    playedDuringFrame = playing;
}
