/*
 * Captures what the host plays and leaves the audio itself unchanged. Each block goes from
 * processBlock to the scope, the statistics and the FIFO, while the analysis runs on its own
 * thread, or at once through finishAnalysis, and its results are read as snapshots. prepareToPlay
 * has to come first, because blocks are ignored until the service is prepared. The host's set-up
 * and the track name are stored as they change, for the diagnostics to read later.
 */
#include "analysis/LaneAudioProcessor.h"

#include "analysis/diagnostics/Log.h"
#include "analysis/state/SavedState.h"

namespace
{
constexpr int mainBus = 0, sidechainBus = 1;
constexpr int laneVersionHint = 1;

// Atomic, so instances constructed on different threads still get different numbers.
std::atomic<int> nextInstanceNumber { 1 };

juce::AudioProcessorValueTreeState::ParameterLayout parameterLayoutFor (const LaneSet& laneSet)
{
    juce::StringArray choices;

    for (const auto& lane : laneSet.lanes)
        choices.add (lane.display);

    // An empty library would leave the parameter with nothing to choose from, so the first shipped
    // lane is offered.
    if (choices.isEmpty())
        choices.add (shipLanes.front().display);

    const juce::ParameterID id (LaneAudioProcessor::laneParamId, laneVersionHint);
    return { std::make_unique<juce::AudioParameterChoice> (id, "Lane", choices, 0) };
}

bool isMonoOrStereo (const juce::AudioChannelSet& set)
{
    return set == juce::AudioChannelSet::mono() || set == juce::AudioChannelSet::stereo();
}

// Nullopt means that there is no such bus; a bus that is merely disabled gives 0.
diag::BusChannels channelsOf (const juce::AudioProcessor::Bus* bus)
{
    return bus != nullptr ? diag::BusChannels (bus->getNumberOfChannels()) : std::nullopt;
}

double preciseNowMs()
{
    return juce::Time::getMillisecondCounterHiRes();
}
} // namespace

// Members are initialised in the order the class declares them: parameters reads references, and
// laneValue is taken from parameters, so that order must hold.
LaneAudioProcessor::LaneAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withInput ("Sidechain", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      parameters (*this, nullptr, savedState::rootTag, parameterLayoutFor (references.lanes)),
      laneValue (*parameters.getRawParameterValue (laneParamId)),
      instanceNumber (nextInstanceNumber++),
      analysisThread ([this] { return service.serviceAnalysis (analysisSettings(), preciseNowMs()); })
{
    // The rate and block size are still 0 here, but the bus layout is already worth noting.
    noteHostSetup (getSampleRate(), getBlockSize());
    diagTimer.startTimer (diag::Reporter::tickMs);
}

LaneAudioProcessor::~LaneAudioProcessor() = default;

//==============================================================================
bool LaneAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto output = layout.getMainOutputChannelSet();
    const auto sidechain = layout.getChannelSet (true, sidechainBus); // disabled when there is no such bus

    // The sidechain may differ from the main bus: a mono track with a stereo sidechain is
    // accepted, but mono in with stereo out is not.
    return isMonoOrStereo (output) && layout.getMainInputChannelSet() == output
           && (sidechain.isDisabled() || isMonoOrStereo (sidechain));
}

void LaneAudioProcessor::prepareToPlay (double newSampleRate, int maximumBlockSize)
{
    noteHostSetup (newSampleRate, maximumBlockSize);
    service.prepare (newSampleRate, currentLaneIndex());
}

void LaneAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    if (! service.isPrepared() || buffer.getNumSamples() == 0)
        return;

    // The views point into the host's buffer, which is only good for this call, so whatever
    // outlives the call must be copied.
    const AudioView block { inputChannels (buffer, mainBus), inputChannels (buffer, sidechainBus),
                            buffer.getNumSamples(), isHostPlaying() };
    // A live audio thread must never block, so a full FIFO drops audio there. An offline render
    // can wait, but only while the analysis thread runs; otherwise the wait might never end.
    const auto mayWait = isNonRealtime() && analysisThread.isThreadRunning();

    scope.write (block);
    statistics.add (block, juce::Time::getMillisecondCounter());
    fifo.append (block, mayWait ? CaptureFifo::WhenFull::wait : CaptureFifo::WhenFull::drop);
    lastBlockHadSidechain = ! block.sidechain.empty();
}

/** Empty for a bus that is missing or disabled, or whose channels the host has left out of the buffer. */
AudioView::Channels LaneAudioProcessor::inputChannels (const juce::AudioBuffer<float>& buffer, int busIndex) const
{
    const auto count = getChannelCountOfBus (true, busIndex);

    if (count == 0)
        return {};

    const auto first = getChannelIndexInProcessBlockBuffer (true, busIndex, 0);

    // With a stereo main bus the sidechain starts at channel 2 and needs 4 in all, so a buffer of
    // 2 gives an empty view rather than a read past its end.
    if (first + count > buffer.getNumChannels())
        return {};

    return { buffer.getArrayOfReadPointers() + first, std::min ((size_t) count, AudioView::maxChannels) };
}

bool LaneAudioProcessor::isHostPlaying() const
{
    if (const auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            return position->getIsPlaying();

    // A host that gives no play head or no position counts as playing.
    return true;
}

//==============================================================================
AnalysisService::Settings LaneAudioProcessor::analysisSettings() const
{
    // Called on the analysis thread as well as by finishAnalysis, so whatever it reads must be fit
    // for reading from several threads.
    return { { currentLaneIndex(), toleranceSigma(), rawMode, sidechainPresent() }, toneAverage };
}

std::shared_ptr<const AnalysisSnapshot> LaneAudioProcessor::finishAnalysis()
{
    // Committed before publishing, so that the last audio appended can count in the result.
    fifo.commit();
    service.publishNow (analysisSettings(), preciseNowMs());
    return getSnapshot();
}

juce::uint32 LaneAudioProcessor::lastSignalMs() const
{
    return toneAnalyser().lastSignalMs;
}

void LaneAudioProcessor::selectLane (int index)
{
    auto& parameter = *parameters.getParameter (laneParamId);

    // The gesture brackets the change so that the host can record it as one edit. The host takes a
    // normalised value: with five lanes, index 2 becomes 0.5.
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (parameter.convertTo0to1 ((float) index));
    parameter.endChangeGesture();
}

void LaneAudioProcessor::getStateInformation (juce::MemoryBlock& block)
{
    savedState::write (parameters, *this, block);
}

void LaneAudioProcessor::setStateInformation (const void* data, int size)
{
    savedState::read (data, size, parameters, *this);
}

//==============================================================================
void LaneAudioProcessor::updateTrackProperties (const TrackProperties& properties)
{
    // A track without a name stores an empty string, which makes logTag fall back to the instance
    // number, as in "[#3] ".
    trackName.store (properties.name.value_or (juce::String()));
}

juce::String LaneAudioProcessor::logTag() const
{
    const auto name = trackName.load();
    return "[" + (name.isNotEmpty() ? name : "#" + juce::String (instanceNumber)) + "] ";
}

void LaneAudioProcessor::processorLayoutsChanged()
{
    // A layout change brings no new rate or block size, so the last known ones are kept.
    const auto known = hostSetup.load();
    noteHostSetup (known.sampleRate, known.blockSize);
}

void LaneAudioProcessor::noteHostSetup (double hostSampleRate, int hostBlockSize)
{
    // The format, host and offline fields keep their defaults here; runDiagnostics fills them in
    // on its own copy.
    diag::HostSetup setup;
    setup.sampleRate = hostSampleRate;
    setup.blockSize = hostBlockSize;
    setup.mainIn = channelsOf (getBus (true, mainBus));
    setup.mainOut = channelsOf (getBus (false, mainBus));
    setup.sidechain = channelsOf (getBus (true, sidechainBus));
    hostSetup.store (setup);
}

void LaneAudioProcessor::runDiagnostics()
{
    auto setup = hostSetup.load();
    setup.format = getWrapperTypeDescription (wrapperType);
    setup.host = juce::PluginHostType().getHostDescription();
    setup.offline = isNonRealtime();

    // Held until the end of the function, because verdict points into it. Before there is a
    // snapshot, the reporter gets a null verdict.
    const auto snapshot = getSnapshot();
    const auto* verdict = snapshot != nullptr ? &snapshot->verdict : nullptr;
    const auto actions = reporter.tick (setup, statistics, verdict, droppedChunks());

    if (actions.setupLine.isNotEmpty())
        diag::log (diag::Topic::host, logTag() + actions.setupLine);

    if (actions.summaryLine.isNotEmpty())
        diag::log (diag::Topic::sidechain, logTag() + actions.summaryLine);

    if (actions.wantsSnapshot)
        service.requestSnapshot();
}
