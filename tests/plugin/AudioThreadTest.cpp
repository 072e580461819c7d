/*
 * Checks that processing audio never has to wait: it must not allocate or lock, and it must carry
 * on while the analysis window is held. The first test counts such calls on its own thread, the
 * second runs the audio on another thread.
 */
#include "analysis/LaneAudioProcessor.h"
#include "plugin/AudioThreadWatch.h"
#include "support/Hosting.h"

#include <gtest/gtest.h>

#include <thread>

TEST (AudioThread, NeitherAllocatesNorLocksAtAnyBlockSize)
{
    if (! test::canCountBlockingCalls())
        GTEST_SKIP() << "The C library cannot be intercepted in this build";

    LaneAudioProcessor processor;
    test::Transport transport;
    juce::MidiBuffer midi;
    processor.setPlayHead (&transport);
    processor.prepareToPlay (48000.0, 64);

    // Proves that the counters work, since the zeros expected below would also come from counting
    // nothing.
    const auto control = test::countBlockingCalls ([&] { processor.finishAnalysis(); });
    ASSERT_GT (control.allocations, 0);
    ASSERT_GT (control.locks, 0);

    for (const auto& [main, sidechain] : { std::pair (2, 2), { 1, 0 }, { 1, 2 } })
    {
        ASSERT_TRUE (processor.setBusesLayout (test::layoutOf (main, sidechain, main)));

        for (const auto size : { 0, 1, 64, 513, 65536, 300'000 }) // the last overflows the FIFO
        {
            auto block = test::noiseBlock (main + sidechain, size);
            // Switching on each block covers both starting and stopping the transport.
            transport.playing = ! transport.playing;

            const auto calls = test::countBlockingCalls ([&] { processor.processBlock (block, midi); });
            EXPECT_EQ (calls.allocations, 0) << size;
            EXPECT_EQ (calls.locks, 0) << size;
        }
    }
}

TEST (AudioThread, RunsOnWhileTheAnalysisIsStuck)
{
    LaneAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    const auto audio = test::noiseBlock (4, 300 * 512);

    processor.readWindow (
        [&] (const RollingStats&)
        { std::thread ([&] { EXPECT_TRUE (test::passesThrough (processor, audio, { 512 })); }).join(); });

    // The queue takes 255 chunks and nothing empties it meanwhile, so 45 are dropped.
    EXPECT_EQ (processor.droppedChunks(), 300 - 255);
}
