#pragma once

#include "analysis/capture/BlockStatistics.h"
#include "analysis/capture/ScopeRing.h"
#include "analysis/diagnostics/Reporter.h"
#include "analysis/diagnostics/TickTimer.h"
#include "analysis/engine/AnalysisService.h"
#include "analysis/engine/AnalysisThread.h"
#include "analysis/state/InstanceSettings.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** One plug-in instance. It passes the audio through untouched, copies it to its analysis thread, and offers the
    window what came of it.

    The settings (uiWidth, activeTab, tolerance, rawMode, the artist overlay and so on) are in InstanceSettings.
    Unless a member says otherwise, any thread but the audio thread may use it. */
class LaneAudioProcessor final : public juce::AudioProcessor, public InstanceSettings
{
public:
    using AnalysisSnapshot = ::AnalysisSnapshot;

    static constexpr const char* laneParamId = "lane";

    LaneAudioProcessor();
    ~LaneAudioProcessor() override;

    //==============================================================================
    /** The lane set (references.lanes) and the reference statistics (references.metricReference and the rest). */
    const ReferenceLibrary references;

    /** Holds the one host parameter, laneParamId: a choice among the lanes. */
    juce::AudioProcessorValueTreeState parameters;

    int currentLaneIndex() const { return (int) laneValue.load(); }

    /** Null when the lane set is empty. */
    const Lane* currentLane() const { return references.laneAt (currentLaneIndex()); }
    RollingStats::References getReferences() const { return references.forLane (currentLaneIndex()); }

    /** Chooses a lane as the user would, in one gesture that the host can record. */
    void selectLane (int index);

    //==============================================================================
    /** Results keep coming only while an editor is open. */
    void setEditorOpen (bool open) { service.setEditorOpen (open); }

    /** Has the analysis forget all it has heard. */
    void requestReset() { service.requestReset(); }

    /** Counts the published snapshots: poll this, and call getSnapshot() when it has changed. */
    juce::uint32 resultVersion() const { return service.resultVersion(); }

    /** Null until the first one is published. */
    std::shared_ptr<const AnalysisSnapshot> getSnapshot() const { return service.getSnapshot(); }

    /** The vocal's level right now. framesReceived() changes with each new reading. */
    RollingStats::ShortTermLevels getLevels() const { return service.getLevels(); }
    int framesReceived() const { return service.framesReceived(); }

    /** For its readSnapshot(), the live tone block. */
    const LTASAnalyzer& toneAnalyser() const { return service.toneAnalyser(); }

    /** Copies the newest vocal samples (8192 at most), oldest first, and returns how many. */
    int readScope (float* left, float* right, int count) const { return scope.read (left, right, count); }

    /** Readings of juce::Time::getMillisecondCounter(), 0 for never: when the tone analyser last heard the vocal,
        and when each bus last carried anything above -80 dBFS. */
    juce::uint32 lastSignalMs() const;
    juce::uint32 lastVocalAudioMs() const { return statistics.lastVocalAudioMs(); }
    juce::uint32 lastSidechainAudioMs() const { return statistics.lastSidechainAudioMs(); }

    /** Whether the last block came with sidechain channels, silent or not. */
    bool sidechainPresent() const { return lastBlockHadSidechain; }

    /** The rate of the analysis; 44100 until the host has prepared the plug-in. */
    double sampleRate() const { return service.sampleRate(); }

    /** How many chunks of audio went unanalysed because the analysis fell behind. */
    int droppedChunks() const { return fifo.droppedChunks(); }

    /** "[Lead Vox] " or "[#2] ": what this instance's log messages begin with. */
    juce::String logTag() const;

    //==============================================================================
    /** Ends an offline run: analyses all audio captured so far, publishes a fresh snapshot and returns it (null if
        never prepared). It must not overlap processBlock(), so call it from the thread that sends the audio. */
    std::shared_ptr<const AnalysisSnapshot> finishAnalysis();

    /** Returns read (const RollingStats&), the frames of the window, with the analysis held still meanwhile. */
    template <typename Reader>
    auto readWindow (Reader&& read) const
    {
        return service.readWindow (std::forward<Reader> (read));
    }

    //==============================================================================
    void prepareToPlay (double newSampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    void getStateInformation (juce::MemoryBlock& block) override;
    void setStateInformation (const void* data, int size) override;
    void updateTrackProperties (const TrackProperties& properties) override;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override; // defined with the window

    const juce::String getName() const override { return "Auralyx"; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    // Hosts list the one program by this name, and some refuse a program without one.
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}

private:
    void processorLayoutsChanged() override;
    void noteHostSetup (double hostSampleRate, int hostBlockSize);
    AudioView::Channels inputChannels (const juce::AudioBuffer<float>& buffer, int busIndex) const;
    bool isHostPlaying() const;
    AnalysisService::Settings analysisSettings() const;
    void runDiagnostics();

    const std::atomic<float>& laneValue;

    CaptureFifo fifo;
    ScopeRing scope;
    BlockStatistics statistics;
    std::atomic<bool> lastBlockHadSidechain { false };
    AnalysisService service { fifo, references };

    const int instanceNumber;
    Guarded<juce::String> trackName;
    Guarded<diag::HostSetup> hostSetup; // a copy, since the host may change the framework's own during a tick
    diag::Reporter reporter;

    // Last, so that they start when all they use exists and stop before any of it goes.
    AnalysisThread analysisThread;
    diag::TickTimer diagTimer { [this] { runDiagnostics(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LaneAudioProcessor)
};
