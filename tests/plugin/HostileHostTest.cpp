/*
 * Drives the processor directly, without the plug-in format in between, in ways a careless host
 * might: odd rates, oversized blocks, wrong channel counts, broken samples, damaged states and
 * calls from several threads. The fixture sets up an offline render with the editor open. A test
 * then usually prepares, sends noise through passesThrough, and calls finishAnalysis before it
 * reads the history, which gains one frame per 100 ms of audio.
 */
#include "analysis/LaneAudioProcessor.h"
#include "support/Hosting.h"
#include "support/Meanwhile.h"
#include "support/StateMutator.h"

#include <gtest/gtest.h>

#include <list>

namespace
{
using Limits = std::numeric_limits<float>;

class HostileHost : public testing::Test
{
protected:
    HostileHost()
    {
        processor.setNonRealtime (true);
        processor.setEditorOpen (true);
    }

    LaneAudioProcessor processor;
};

bool isWithin (int value, SettingRange range)
{
    // A value is in range when clamping leaves it alone: a width of 3000 would come back as 2000
    // and fail.
    return value == range.clamp (value);
}

// The conditions that must hold after any restore, whether the block was accepted or ignored. The
// tolerance and the tone averaging share one range, and the lane must resolve to an existing one.
bool hasSoundSettings (const LaneAudioProcessor& p)
{
    return isWithin (p.uiWidth, p.widthRange) && isWithin (p.uiHeight, p.heightRange)
           && isWithin (p.activeTab, p.tabRange) && isWithin (p.tolerance, p.threeWayRange)
           && isWithin (p.toneAverage, p.threeWayRange) && p.currentLane() != nullptr;
}
} // namespace

TEST_F (HostileHost, ChangesRateAndBlockSizeWithoutReleasing)
{
    for (const auto sampleRate : { 1234.0, 8000.0, 11025.0, 44100.0, 12345.678, 192000.0, 1.2e6, 48000.0 })
    {
        SCOPED_TRACE (sampleRate);
        // The cast applies before the remainder, so 1234 Hz announces blocks of 234 samples and
        // 48000 Hz announces 0. The blocks of up to 65536 sent below are therefore larger than
        // announced.
        processor.prepareToPlay (sampleRate, (int) sampleRate % 1000);

        // 1.05 seconds make ten whole frames and half of another, which must not be counted.
        // Finding ten at each rate also shows that the frames of the previous rate are gone.
        const auto audio = test::noiseBlock (4, (int) (sampleRate * 1.05));
        EXPECT_TRUE (test::passesThrough (processor, audio, { 0, 1, 31, 65536, 512 }));

        const auto history = processor.finishAnalysis()->history;
        ASSERT_EQ (history.size(), 10u);
        // Uniform noise that peaks at 0.25, or -12.04 dB, has an RMS level 4.77 dB lower, about
        // -16.8 dB.
        EXPECT_NEAR (history.back().rmsDb, -16.8f, 1.5f);
    }
}

TEST_F (HostileHost, AnImpossibleRateLeavesItUnpreparedAndPassingAudio)
{
    const auto audio = test::noiseBlock (4, 300 * 512);
    EXPECT_TRUE (test::passesThrough (processor, audio, { 512 }));
    // Nothing has been prepared yet, so there is no result to return.
    EXPECT_EQ (processor.finishAnalysis(), nullptr);

    for (const double sampleRate : { 0.0f, -48000.0f, Limits::quiet_NaN(), Limits::infinity(), 1.0f, 5.0e7f })
    {
        SCOPED_TRACE (sampleRate);
        processor.prepareToPlay (sampleRate, 512);
        // Read after the prepare, so that the comparison below covers just the audio and the
        // analysis that follow it.
        const auto version = processor.resultVersion();
        EXPECT_TRUE (test::passesThrough (processor, audio, { 512 }));
        processor.finishAnalysis();
        EXPECT_EQ (processor.resultVersion(), version);

        // A valid rate must bring the analysis back each time: 4800 samples at 48000 Hz are
        // exactly one frame.
        processor.prepareToPlay (48000.0, 512);
        test::passesThrough (processor, test::noiseBlock (4, 4800), { 512 });
        EXPECT_EQ (processor.finishAnalysis()->history.size(), 1u);
    }
}

TEST_F (HostileHost, ChangesLayoutsBetweenBlocksAndSendsTheWrongChannels)
{
    juce::Random random (2);
    processor.prepareToPlay (48000.0, 512);

    for (int turn = 0; turn < 1000; ++turn)
    {
        const auto main = 1 + random.nextInt (2), sidechain = random.nextInt (3);
        // Every fourth turn sends 1 to 6 channels regardless of the layout; the other turns send
        // what the layout asks for.
        const auto channelsSent = turn % 4 == 0 ? 1 + random.nextInt (6) : main + sidechain;

        ASSERT_TRUE (processor.setBusesLayout (test::layoutOf (main, sidechain, main)));
        ASSERT_TRUE (
            test::passesThrough (processor, test::noiseBlock (channelsSent, 1 + random.nextInt (700)), { 700 }));
        // The sidechain counts as present only if the layout has one and the buffer reaches its
        // last channel. With a stereo main and a mono sidechain, that takes three channels.
        ASSERT_EQ (processor.sidechainPresent(), sidechain > 0 && channelsSent >= main + sidechain);
    }

    // A thousand blocks of 1 to 700 samples average about 350,000 samples, or 73 frames of 4800,
    // so 60 leaves room for chance.
    EXPECT_GT (processor.finishAnalysis()->history.size(), 60u);
    EXPECT_EQ (processor.droppedChunks(), 0);
}

TEST_F (HostileHost, OddSamplesPassUntouchedAndLeaveTheMeasurementsSound)
{
    constexpr std::array oddSamples { Limits::quiet_NaN(),
                                      Limits::infinity(),
                                      -Limits::infinity(),
                                      Limits::max(),
                                      -1.0e5f,
                                      Limits::denorm_min(),
                                      -0.0f };
    auto audio = test::noiseBlock (4, 4 * 48000);

    // One sample in a hundred is replaced. The four channels and seven values have no common
    // factor, so each value reaches each channel within 28 replacements.
    for (int i = 0; i < audio.getNumSamples() / 100; ++i)
        audio.setSample (i % 4, 100 * i, oddSamples[(size_t) i % oddSamples.size()]);

    processor.prepareToPlay (48000.0, 512);
    EXPECT_TRUE (test::passesThrough (processor, audio, { 512 }));

    const auto last = processor.finishAnalysis()->history.back();
    // The noise's own peak is expected, so neither the infinities nor the finite -1.0e5, which
    // would read as 100 dB, may count.
    EXPECT_NEAR (last.peakDb, -12.04f, 0.1f);
    EXPECT_NEAR (last.loudness, last.beatLoudness, 1.0f);

    LTASAnalyzer::Snapshot tone;
    ASSERT_TRUE (processor.toneAnalyser().readSnapshot (tone));
    // A comparison with NaN is false, so this rejects NaN as well as extreme levels.
    EXPECT_TRUE (std::ranges::all_of (tone.longTermDb, [] (float db) { return std::abs (db) < 100.0f; }));
}

TEST_F (HostileHost, AHundredThousandDamagedStatesLeaveTheSettingsSound)
{
    test::StateMutator mutator;
    int numAccepted = 0;

    for (int i = 0; i < 100'000; ++i)
    {
        processor.smoothing = -1; // any block that is accepted overwrites this
        test::restore (processor, mutator.next());
        ASSERT_TRUE (hasSoundSettings (processor)) << "block " << i;

        // An accepted block clamps smoothing to 0 or more, so -1 means the block was ignored.
        // Every sixteenth accepted state is also saved and loaded again.
        if (processor.smoothing != -1 && ++numAccepted % 16 == 0)
            test::restore (processor, test::stateOf (processor));
    }

    // Guards the test itself: if nearly all blocks were rejected, the clamping would hardly be
    // exercised.
    EXPECT_GT (numAccepted, 10'000);
}

TEST_F (HostileHost, UsesStateAndReadOutsFromOtherThreadsDuringABounce)
{
    processor.prepareToPlay (48000.0, 512);
    // The helpers refer to the processor, a fixture member, which outlives this local list.
    std::list<test::Meanwhile> others;

    // This mutator belongs to the lambda, so no other thread shares its state.
    others.emplace_back ([&, mutator = test::StateMutator()]() mutable { test::restore (processor, mutator.next()); });
    others.emplace_back ([&] { test::restore (processor, test::stateOf (processor)); });
    // Feeds the tag back as the track name, cut to eight characters so that it cannot grow with
    // each pass.
    others.emplace_back ([&] { processor.updateTrackProperties ({ processor.logTag().substring (1, 9), {} }); });
    others.emplace_back (
        [&]
        {
            std::array<float, 256> left, right;
            LTASAnalyzer::Snapshot tone;
            processor.readScope (left.data(), right.data(), (int) left.size());
            processor.toneAnalyser().readSnapshot (tone);
            EXPECT_LT (processor.getLevels().peakDb, -12.0f);
            EXPECT_FALSE (processor.logTag().isEmpty());

            // The version is read before the snapshot, so a result published in between can only
            // make the snapshot newer. Version 0 means that nothing has been published yet.
            if (const auto version = processor.resultVersion(); version > 0)
            {
                EXPECT_GE (processor.getSnapshot()->sequence, version);
            }
        });

    EXPECT_TRUE (test::passesThrough (processor, test::noiseBlock (4, 20 * 48000), { 256 }));
    // The helpers are destroyed before the final checks, so that these read settled values.
    others.clear();

    // Twenty seconds at ten frames a second: the calls from other threads must not cost a single
    // frame.
    EXPECT_EQ (processor.finishAnalysis()->history.size(), 200u);
    EXPECT_TRUE (hasSoundSettings (processor));
}

TEST_F (HostileHost, DestroysItInTheMiddleOfABounce)
{
    const auto audio = test::noiseBlock (4, 200'000); // more than the FIFO holds, so the analysis is left busy

    for (int turn = 0; turn < 10; ++turn)
    {
        // Each turn destroys its processor at the closing brace, without calling finishAnalysis
        // first.
        LaneAudioProcessor doomed;
        doomed.setNonRealtime (true);
        doomed.setEditorOpen (turn % 2 == 0);
        doomed.prepareToPlay (44100.0, 512);
        EXPECT_TRUE (test::passesThrough (doomed, audio, { 8192 }));
    }
}
