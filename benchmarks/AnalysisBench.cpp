#include "analysis/LaneAudioProcessor.h"
#include "Figure.h"
#include "support/signals/Song.h"

namespace
{
constexpr int sampleRate = 48000, blockLength = 512;
constexpr int songSeconds = 12, windowSeconds = 120;

/** The stereo vocal and the stereo beat, as the four channels that a host would send. */
const juce::AudioBuffer<float>& song()
{
    static const auto channels = []
    {
        const auto take = signals::song (songSeconds, sampleRate);
        juce::AudioBuffer<float> all (4, take.length());

        for (int channel = 0; channel < 2; ++channel)
        {
            all.copyFrom (channel, 0, take.vocal, channel, 0, take.length());
            all.copyFrom (2 + channel, 0, take.beat, channel, 0, take.length());
        }

        return all;
    }();

    return channels;
}

/** Calls take (the four channels, their length) for each block of one second of the audio, which loops. */
template <typename Take>
void forEachBlock (const juce::AudioBuffer<float>& audio, int second, Take&& take)
{
    const auto start = second * sampleRate % audio.getNumSamples();

    for (int offset = 0; offset < sampleRate; offset += blockLength)
    {
        std::array<const float*, 4> channels;

        for (std::size_t channel = 0; channel < channels.size(); ++channel)
            channels[channel] = audio.getReadPointer (static_cast<int> (channel), start + offset);

        take (std::span (channels), std::min (blockLength, sampleRate - offset));
    }
}

void timeCapture (benchmark::State& state)
{
    LaneAudioProcessor processor;
    processor.enableAllBuses();
    processor.prepareToPlay (sampleRate, blockLength);

    juce::MidiBuffer midi;
    const auto processBlock = [&] (std::span<const float*> channels, int length)
    {
        // The plug-in leaves the audio as it is.
        juce::AudioBuffer<float> block (const_cast<float* const*> (channels.data()), 4, length);
        processor.processBlock (block, midi);
    };

    const auto& audio = song();

    for (auto _ : state)
    {
        forEachBlock (audio, 0, processBlock);

        state.PauseTiming();
        processor.finishAnalysis(); // a full FIFO would drop the audio, which costs less than keeping it
        state.ResumeTiming();
    }

    if (processor.droppedChunks() > 0 || ! processor.sidechainPresent())
        state.SkipWithError ("not all of the audio was captured");
}

/** An engine that has heard enough of the song to fill its window. */
class BusyEngine
{
public:
    BusyEngine()
    {
        engine.prepare (sampleRate, references.laneAt (0));

        for (int i = 0; i < windowSeconds; ++i)
            analyseSecondOf (song());
    }

    void analyseSecondOf (const juce::AudioBuffer<float>& audio)
    {
        const auto analyse = [this] (std::span<const float*> channels, int length) {
            engine.analyse ({ channels.first (2), channels.last (2), length });
        };
        forEachBlock (audio, second++, analyse);
    }

private:
    const ReferenceLibrary references;
    AnalysisEngine engine;
    int second = 0;
};

BusyEngine& busyEngine()
{
    static BusyEngine engine;
    return engine;
}

void timeAnalysis (benchmark::State& state)
{
    auto& engine = busyEngine();

    for (auto _ : state)
        engine.analyseSecondOf (song());
}

/** The filters reach the denormal range at their own pace: the top octave in a moment, the lowest after many seconds.
 */
void timeSilence (benchmark::State& state)
{
    juce::AudioBuffer<float> silence (4, sampleRate);
    silence.clear();

    auto& engine = busyEngine();
    engine.analyseSecondOf (song());

    for (auto _ : state)
        engine.analyseSecondOf (silence);
}

const bench::Figure capture { "capture", bench::unitM, 0.1, timeCapture, 10 };
const bench::Figure analysis { "analysis", bench::unitM, 1.5, timeAnalysis, songSeconds };
const bench::Figure silence { "silence", bench::unitM, 1.5, timeSilence, 25 };
} // namespace
