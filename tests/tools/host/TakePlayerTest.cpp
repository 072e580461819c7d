/*
 * Plays takes through the processor in three ways: offline, through a device callback that the
 * test calls itself, and against a clock without a device. The tests read the outcome from the
 * processor, the player or the output buffer. Where a player is used, the processor is created
 * before it and outlives it.
 */
#include "playback/Offline.h"
#include "playback/RealTime.h"
#include "support/signals/Song.h"
#include "tools/host/AudioFixtures.h"

#include <gmock/gmock.h>

#include <thread>

TEST (TakePlayer, BouncesTheWholeTakeUnderItsNameWithProgress)
{
    const auto processor = std::make_unique<LaneAudioProcessor>();
    std::vector<double> shares;

    const auto result = playback::playOffline (*processor, signals::song (6.0, 44100.0),
                                               [&shares] (double share) { shares.push_back (share); });

    // With 60 frames in 6 s, a frame is 0.1 s, so the whole take has to be accepted.
    EXPECT_EQ (result->verdict.framesAccepted, 60u);
    EXPECT_TRUE (result->verdict.beatPresent);
    EXPECT_EQ (processor->sampleRate(), 44100.0);
    EXPECT_EQ (processor->logTag(), "[Generated singer] ");
    EXPECT_TRUE (std::is_sorted (shares.begin(), shares.end()));
    EXPECT_EQ (shares.back(), 1.0);
}

TEST (TakePlayer, AMonoVocalWithoutABeatGetsAMonoTrackWithoutASidechain)
{
    const auto processor = std::make_unique<LaneAudioProcessor>();
    playback::playOffline (*processor, { test::sine (440.0, 0.5, 48000.0, 1), {}, 48000.0, "Mono" });

    EXPECT_EQ (processor->getTotalNumInputChannels(), 1);
    EXPECT_FALSE (processor->sidechainPresent());
}

TEST (TakePlayer, ADeviceHearsTheVocalOverTheBeatAndThenAStoppedTransport)
{
    // The vocal has 1440 samples and the beat 960, so the 2000 asked for below run past the end of
    // both.
    const playback::Take take {
        test::sine (440.0, 0.03, 48000.0, 1), test::sine (100.0, 0.02, 48000.0, 2), 48000.0, {}
    };
    juce::AudioBuffer<float> expected (2, 2000), heard (2, 2000);
    expected.clear();

    for (const auto side : { 0, 1 })
    {
        expected.addFrom (side, 0, take.vocal, 0, 0, take.length());
        expected.addFrom (side, 0, take.beat, side, 0, take.beat.getNumSamples());
        // Filled with ones, so that a sample the player leaves unwritten shows up, even in the
        // silent tail.
        juce::FloatVectorOperations::fill (heard.getWritePointer (side), 1.0f, heard.getNumSamples());
    }

    const auto processor = std::make_unique<LaneAudioProcessor>();
    playback::TakePlayer player (*processor, take);
    EXPECT_TRUE (processor->getPlayHead()->getPosition()->getIsPlaying());

    playback::DeviceFeed (player).audioDeviceIOCallbackWithContext (nullptr, 0, heard.getArrayOfWritePointers(), 2,
                                                                    heard.getNumSamples(), {});

    // Exact equality, except in the 200 samples at each end that the comparison skips.
    EXPECT_EQ (test::largestDifference (heard, expected), 0.0f);
    EXPECT_FALSE (processor->getPlayHead()->getPosition()->getIsPlaying());
}

TEST (TakePlayer, WithoutADeviceItNeverRunsAheadOfTheClock)
{
    const auto take = signals::song (3.0);
    const auto processor = std::make_unique<LaneAudioProcessor>();
    playback::TakePlayer player (*processor, take);
    const auto startMs = juce::Time::getMillisecondCounterHiRes();

    {
        const playback::SilentClock clock (player, take.sampleRate);

        while (processor->framesReceived() < 2)
            std::this_thread::yield();
    }

    // The time runs from before the clock was made until after its scope has ended, so it covers
    // all the playing. Two blocks of lead are allowed.
    const auto elapsedSamples = (juce::Time::getMillisecondCounterHiRes() - startMs) / 1000.0 * take.sampleRate;
    EXPECT_LE (take.length() - player.samplesLeft(), elapsedSamples + 2 * playback::TakePlayer::blockSize);
}
