#pragma once

#include "analysis/capture/CaptureFifo.h"
#include "analysis/engine/AnalysisEngine.h"
#include "analysis/Guarded.h"
#include "analysis/ReferenceLibrary.h"

#include <memory>
#include <mutex>

/** Runs the engine in passes: feeds it the captured audio, decides when a new verdict is worth its cost, and
    publishes it. Any thread but the audio thread may call anything here. It is handed the time. */
class AnalysisService
{
public:
    /** What a verdict depends on besides the audio. */
    struct Judging
    {
        int lane = 0;
        float toleranceSigma = 2.0f;
        bool rawMode = false;
        bool sidechain = false;

        bool operator== (const Judging&) const = default;
    };

    struct Settings
    {
        Judging judging;
        int toneAverage = 1;
    };

    AnalysisService (CaptureFifo& fifoToDrain, const ReferenceLibrary& referenceSets);

    /** Starts afresh, unless already prepared for this rate; a rate that no audio can have leaves it unprepared.
        The FIFO's writer must not be at work. */
    void prepare (double sampleRate, int lane);

    /** These two are also safe on the audio thread. */
    bool isPrepared() const { return prepared; }
    double sampleRate() const { return preparedSampleRate; }

    /** One pass; true if there was audio to analyse. */
    bool serviceAnalysis (const Settings& settings, double nowMs);

    /** One pass that publishes whether or not a result is due. */
    void publishNow (const Settings& settings, double nowMs);

    /** While an editor is open, results follow the audio and the settings. */
    void setEditorOpen (bool open);

    /** While no editor is open, the next pass publishes a result. */
    void requestSnapshot() { snapshotRequested = true; }

    /** The next pass forgets all that was heard. */
    void requestReset() { resetRequested = true; }

    juce::uint32 resultVersion() const { return version; }
    std::shared_ptr<const AnalysisSnapshot> getSnapshot() const { return published.load(); }
    RollingStats::ShortTermLevels getLevels() const { return currentLevels.load(); }
    int framesReceived() const { return frameCount; }
    const LTASAnalyzer& toneAnalyser() const { return engine.tone(); }

    /** Returns read (const RollingStats&), with the analysis held still meanwhile. */
    template <typename Reader>
    auto readWindow (Reader&& read) const
    {
        const std::scoped_lock lock (analysisMutex);
        return read (engine.window());
    }

private:
    bool catchUp (const Settings& settings, double nowMs);
    void applyRequests (const Settings& settings);
    bool pumpAudio (double nowMs);
    void updateLevels (bool advanced, double nowMs);
    bool isRebuildDue (double nowMs);
    void rebuild (double nowMs);

    CaptureFifo& fifo;
    const ReferenceLibrary& references;

    mutable std::mutex analysisMutex; // guards this group
    AnalysisEngine engine;
    Judging judged;
    double lastRebuildMs = 0.0, lastAudioPumpMs = 0.0;
    bool newFrames = false;
    bool hostPlaying = true;

    std::atomic<bool> prepared { false };
    std::atomic<double> preparedSampleRate { 44100.0 };
    std::atomic<bool> editorOpen { false }, snapshotDirty { true };
    std::atomic<bool> snapshotRequested { false }, resetRequested { false };

    Guarded<std::shared_ptr<const AnalysisSnapshot>> published;
    std::atomic<juce::uint32> version { 0 };
    Guarded<RollingStats::ShortTermLevels> currentLevels;
    std::atomic<int> frameCount { 0 };
};
