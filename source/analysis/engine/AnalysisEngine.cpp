/*
 * Feeds each chunk to the tone and frame analysers, then passes the finished frames through a gate
 * into rolling statistics. analyse drains the frames and reports whether the timeline moved; grade
 * reads the statistics out as a snapshot. prepare sets the rate and format, then resets
 * everything.
 */
#include "analysis/engine/AnalysisEngine.h"

namespace
{
/** A buffer over the same memory. The framework has no read-only kind, but the analysers take it as const. */
juce::AudioBuffer<float> bufferOver (AudioView::Channels channels, int numSamples)
{
    // The buffer only refers to the chunk's memory, so it must not outlive the chunk or be written
    // through.
    return { const_cast<float* const*> (channels.data()), (int) channels.size(), numSamples };
}
} // namespace

void AnalysisEngine::prepare (double sampleRate, const Lane* lane)
{
    toneAnalyser.setLane (lane);
    toneAnalyser.prepare (sampleRate);
    frameAnalyser.prepare (sampleRate);
    // Asks for the format only once the frame analyser has the new rate.
    rolling.configure (frameAnalyser.getFormat());
    reset();
}

void AnalysisEngine::reset()
{
    toneAnalyser.reset();
    rolling.reset (frameAnalyser.requestGeneration());
    gate = {};
}

void AnalysisEngine::setLane (const Lane* lane)
{
    toneAnalyser.setLane (lane);
}

void AnalysisEngine::setToneAverage (int toneAverage)
{
    toneAnalyser.setMode (LTASAnalyzer::modeFor (toneAverage));
}

bool AnalysisEngine::analyse (const AudioView& chunk)
{
    if (chunk.main.empty())
        return false;

    const juce::ScopedNoDenormals noDenormals;
    const auto hasSidechain = ! chunk.sidechain.empty();
    const auto main = bufferOver (chunk.main, chunk.numSamples);
    const auto sidechain = hasSidechain ? bufferOver (chunk.sidechain, chunk.numSamples) : juce::AudioBuffer<float>();

    toneAnalyser.process (main);
    frameAnalyser.setPlaying (chunk.playing);
    frameAnalyser.process (main, hasSidechain ? &sidechain : nullptr);

    // After every chunk, so that frames cannot pile up and be lost when a bounce sends many chunks at once.
    auto advanced = false;

    // The |= matters: a short-circuiting || would stop calling takeFrame after the first success
    // and lose the remaining popped frames.
    while (frameAnalyser.popFrame (poppedFrame))
        advanced |= takeFrame (poppedFrame);

    return advanced;
}

bool AnalysisEngine::takeFrame (const FrameStats& frame)
{
    if (! rolling.receive (frame))
        return false;

    // Judged before accept, so a rejected frame is never passed to it.
    const auto outcome = gate.judge (stereoLevelDb (frame), rolling.loudestStereoLevelDb(), frame.playing);

    if (outcome == IntakeGate::Outcome::accept)
        rolling.accept (frame);
    else if (outcome == IntakeGate::Outcome::dropButKeepTime)
        rolling.advanceTimeline();

    // True for dropButKeepTime as well, since the timeline has moved although the frame was not
    // accepted.
    return outcome != IntakeGate::Outcome::drop;
}

AnalysisSnapshot AnalysisEngine::grade (const RollingStats::References& references, float toleranceSigma, bool rawMode)
{
    // Both settings must be in place before compute runs below.
    rolling.setToleranceSigma (toleranceSigma);
    rolling.rawMode = rawMode;

    AnalysisSnapshot snapshot { rolling.compute (references), {} };
    rolling.history (snapshot.history);
    return snapshot;
}
