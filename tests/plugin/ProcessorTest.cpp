/*
 * Checks what the processor measures and reports in ordinary use: the same results for any block
 * size, no loss in an offline render, transport and sidechain tracking, publishing for an open
 * editor, and log tags. Offline tests go through startBounce, send noise and call finishAnalysis
 * before reading results. The live test makes no such call and waits for the processor to publish
 * by itself.
 */
#include "analysis/LaneAudioProcessor.h"
#include "analysis/UserFolder.h"
#include "support/Hosting.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Switches to offline mode before preparing, so that the whole run is treated as a bounce.
void startBounce (LaneAudioProcessor& processor, double sampleRate)
{
    processor.setNonRealtime (true);
    processor.prepareToPlay (sampleRate, 512);
}

/** A value from each kind of measurement in every frame of the window. */
std::vector<float> measurementsOf (const RollingStats& rolling)
{
    // Plain floats are copied out, so the result stays usable after readWindow has returned.
    std::vector<float> values;

    for (const auto& frame : rolling.window())
        values.insert (values.end(), { frame.rmsDb, frame.peakDb, frame.vocalKPower, frame.beatKPower, frame.sumLRMid,
                                       frame.bandBeatPower[3], frame.subLowDb[7], frame.tenMsDb[4],
                                       frame.spectra[0].thirdPower[20], frame.essSlices[5].centroidHz });

    return values;
}
} // namespace

TEST (Processor, MeasuresTheSameHoweverTheHostCutsTheAudio)
{
    const auto audio = test::noiseBlock (4, 5 * 44100);
    // Each call builds a new processor, so nothing measured with one set of block sizes can carry
    // over to the next.
    const auto measure = [&] (const std::vector<int>& blockSizes)
    {
        LaneAudioProcessor processor;
        startBounce (processor, 44100.0);
        EXPECT_TRUE (test::passesThrough (processor, audio, blockSizes));
        EXPECT_EQ (processor.finishAnalysis()->history.size(), 50u);
        EXPECT_TRUE (processor.getSnapshot()->history.back().hasBeat);
        return processor.readWindow (measurementsOf);
    };

    const auto expected = measure ({ 512 });

    // A frame is 4410 samples here, so these blocks range from a single sample, through a tenth of
    // a frame, to almost fifteen frames, and one set includes empty blocks. The floats are
    // compared exactly, so the arithmetic must not depend on where the host cuts the audio.
    for (const auto& blockSizes : { std::vector { 1 }, { 441 }, { 65536 }, { 0, 3, 1023, 64, 9000 } })
        EXPECT_EQ (measure (blockSizes), expected);
}

TEST (Processor, ABounceDropsNothing)
{
    // At the low rate, one FIFO of audio makes far more frames than the frame analyser can hold.
    for (const auto& [sampleRate, seconds] : { std::pair (48000, 30), { 1000, 300 } })
    {
        LaneAudioProcessor processor;
        startBounce (processor, sampleRate);
        test::passesThrough (processor, test::noiseBlock (4, sampleRate * seconds), { 4096 });

        // Frame indices start at 0, so 30 seconds end at 299 and 300 seconds at 2999. Using the
        // index keeps the check independent of how many frames the history holds.
        EXPECT_EQ (processor.finishAnalysis()->history.back().frameIndex, 10 * seconds - 1);
        EXPECT_EQ (processor.droppedChunks(), 0);
    }
}

TEST (Processor, FollowsTheTransportAndTheSidechain)
{
    LaneAudioProcessor processor;
    test::Transport transport;
    processor.setPlayHead (&transport);
    startBounce (processor, 48000.0);

    // One second with the transport playing and all four channels present, which gives ten frames.
    test::passesThrough (processor, test::noiseBlock (4, 48000), { 512 });
    EXPECT_TRUE (processor.sidechainPresent());
    EXPECT_NE (processor.lastSidechainAudioMs(), 0u);

    // The bus is still enabled, but the host leaves its channels out.
    transport.playing = false;
    test::passesThrough (processor, test::noiseBlock (2, 48000), { 512 });
    EXPECT_FALSE (processor.sidechainPresent());

    // The frame that begins at the stop still counts as played.
    EXPECT_EQ (processor.finishAnalysis()->history.size(), 11u);
    // Two seconds give 20 received frames, but just 11 enter the history: ten played ones and the
    // one that begins at the stop. The other nine are received without being recorded.
    EXPECT_EQ (processor.framesReceived(), 20);
    EXPECT_NE (processor.lastSignalMs(), 0u);
}

TEST (Processor, PublishesByItselfWhileAnEditorIsOpen)
{
    // Offline mode is left off here, so this covers live playback.
    LaneAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    processor.setEditorOpen (true);
    // 5120 samples, a little more than the 4800 that one frame needs.
    test::passesThrough (processor, test::noiseBlock (4, 10 * 512), { 512 });

    // The version is tested first, so the snapshot is not dereferenced before one has been
    // published. The history may still be empty in an early result, hence the second condition.
    while (processor.resultVersion() == 0 || processor.getSnapshot()->history.empty())
        std::this_thread::yield();

    EXPECT_NEAR (processor.getSnapshot()->history[0].peakDb, -12.04f, 0.1f);
}

TEST (Processor, TagsItsLogLinesWithItsNumberOrItsTrack)
{
    LaneAudioProcessor first, second;
    // Skips the "[#" and reads digits up to the bracket, so "[#12] " gives 12.
    const auto numberOf = [] (const LaneAudioProcessor& p) { return p.logTag().substring (2).getIntValue(); };
    EXPECT_EQ (second.logTag(), "[#" + juce::String (numberOf (first) + 1) + "] ");

    second.updateTrackProperties ({ "Lead Vox", {} });
    second.prepareToPlay (96000.0, 128);
    // The layout changes after the prepare, and the log must report this later one: one channel in
    // and out, with no sidechain.
    ASSERT_TRUE (second.setBusesLayout (test::layoutOf (1, 0, 1)));

#if ! JUCE_MAC
    const auto log = userFolder::product().getChildFile ("Auralyx.log");

    // The message loop has to run for the line to appear, so each pass dispatches messages for up
    // to 10 ms and then reads the file again.
    while (! log.loadFileAsString().contains ("[host] [Lead Vox] session 1.0.3"))
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    EXPECT_TRUE (log.loadFileAsString().contains ("96000 Hz, max block 128 | main in 1 ch, out 1 ch, sidechain off"));
#endif
}
