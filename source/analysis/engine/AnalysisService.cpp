/*
 * Each pass takes the lock, applies requests and settings, drains the FIFO through the engine and,
 * when a result is due, grades the window and publishes it as a new snapshot. Resets, snapshot
 * requests and editor changes are flags that a later pass reads, so callers need not wait for the
 * lock. Results, levels and counts are likewise read without it, while preparing and reading the
 * window do wait.
 */
#include "analysis/engine/AnalysisService.h"

#include "analysis/dsp/Samples.h"

namespace
{
constexpr double sameRateWithinHz = 0.5;
constexpr double rebuildIntervalMs = 100.0;
constexpr double levelsHoldMs = 300.0;
} // namespace

AnalysisService::AnalysisService (CaptureFifo& fifoToDrain, const ReferenceLibrary& referenceSets)
    : fifo (fifoToDrain),
      references (referenceSets)
{
}

void AnalysisService::prepare (double sampleRate, int lane)
{
    // Hosts prepare again on every start or change of block size, which must not cost the user what was heard.
    if (prepared && std::abs (sampleRate - preparedSampleRate) < sameRateWithinHz)
        return;

    const std::scoped_lock lock (analysisMutex);
    // Lowered first, so that isPrepared() is false while the engine is set up, and stays so if the
    // rate is refused.
    prepared = false;

    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (! (sampleRate >= samples::lowestRate && sampleRate <= samples::highestRate))
        return;

    engine.prepare (sampleRate, references.laneAt (lane));
    fifo.clear();
    preparedSampleRate = sampleRate;
    snapshotDirty = true;
    prepared = true;
}

bool AnalysisService::serviceAnalysis (const Settings& settings, double nowMs)
{
    const std::scoped_lock lock (analysisMutex);

    if (! prepared)
        return false;

    const auto pumped = catchUp (settings, nowMs);

    if (isRebuildDue (nowMs))
        rebuild (nowMs);

    return pumped;
}

void AnalysisService::publishNow (const Settings& settings, double nowMs)
{
    const std::scoped_lock lock (analysisMutex);

    if (! prepared)
        return;

    catchUp (settings, nowMs);
    rebuild (nowMs);
}

void AnalysisService::setEditorOpen (bool open)
{
    editorOpen = open;

    if (open)
        snapshotDirty = true;
}

bool AnalysisService::catchUp (const Settings& settings, double nowMs)
{
    // A reset comes before the drain, so audio still waiting in the FIFO counts towards the new
    // window.
    applyRequests (settings);
    return pumpAudio (nowMs);
}

bool AnalysisService::pumpAudio (double nowMs)
{
    auto advanced = false;
    const auto pumped = fifo.drain (
        [&] (const AudioView& chunk)
        {
            hostPlaying = chunk.playing;
            advanced |= engine.analyse (chunk);
        });

    if (pumped)
        lastAudioPumpMs = nowMs;

    // Gathers over passes until a rebuild clears it, as frames may arrive before the interval is
    // up.
    newFrames |= advanced;
    updateLevels (advanced, nowMs);
    return pumped;
}

void AnalysisService::applyRequests (const Settings& settings)
{
    if (resetRequested.exchange (false))
    {
        engine.reset();
        snapshotDirty = true;
    }

    // Stores the new judging and compares the old with it, so a change in any field makes a result
    // due.
    if (std::exchange (judged, settings.judging) != settings.judging)
        snapshotDirty = true;

    engine.setLane (references.laneAt (judged.lane));
    engine.setToneAverage (settings.toneAverage);
}

void AnalysisService::updateLevels (bool advanced, double nowMs)
{
    // Without new frames the last levels stay for up to 300 ms after the last audio, but only
    // while the host plays.
    if (advanced)
        currentLevels.store (engine.window().shortTermLevels());
    else if (! hostPlaying || nowMs - lastAudioPumpMs > levelsHoldMs)
        currentLevels.store ({ .valid = currentLevels.load().valid });

    frameCount = (int) engine.window().framesReceived();
}

bool AnalysisService::isRebuildDue (double nowMs)
{
    if (! editorOpen)
        return snapshotRequested.exchange (false);

    // A dirty snapshot skips the interval, new frames do not: after a rebuild at 1000 ms, frames
    // that arrive at 1060 ms wait for the first pass from 1100 ms on.
    return snapshotDirty || (newFrames && nowMs - lastRebuildMs >= rebuildIntervalMs);
}

void AnalysisService::rebuild (double nowMs)
{
    // Cleared before grading, so that an editor opened meanwhile, which takes no lock, marks the
    // snapshot dirty again for the next pass.
    snapshotDirty = false;
    newFrames = false;
    lastRebuildMs = nowMs;

    auto snapshot = std::make_shared<AnalysisSnapshot> (
        engine.grade (references.forLane (judged.lane), judged.toleranceSigma, judged.rawMode));
    snapshot->sequence = version + 1;

    // In this order, whoever sees the new version gets a snapshot at least that new.
    published.store (std::move (snapshot));
    ++version;
}
