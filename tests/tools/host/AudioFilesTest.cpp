/*
 * Checks resampling and file loading against sines computed directly at the expected rate. Signals
 * that differ in length or channel count compare as infinitely far apart, so the small limits test
 * the shape of a result as well as its samples. The loading tests first write their own files into
 * a scratch folder.
 */
#include "playback/AudioFiles.h"
#include "playback/Resample.h"
#include "support/Folders.h"
#include "tools/host/AudioFixtures.h"

#include <gmock/gmock.h>

using test::largestDifference, test::sine, test::writeAudio;

TEST (Resample, KeepsPitchLevelAndTimingUpTo16kHz)
{
    // The pairs go down, up, by a whole ratio of 4, and between rates with no simple ratio. The
    // second channel has the opposite polarity, so mixed or swapped channels would show.
    for (const auto& [from, to] :
         { std::pair (48000.0, 44100.0), { 44100.0, 96000.0 }, { 192000.0, 48000.0 }, { 44101.0, 48000.0 } })
        for (const auto hz : { 100.0, 16000.0 })
            EXPECT_LT (
                largestDifference (playback::resample (sine (hz, 0.1, from, 2), from, to), sine (hz, 0.1, to, 2)),
                0.001f)
                << hz << " Hz from " << from << " to " << to;
}

TEST (Resample, DoesNotFoldUltrasoundIntoTheAudibleRange)
{
    // Half of 44100 is 22050 Hz, so an unfiltered 30000 Hz would land at 44100 - 30000 = 14100 Hz.
    // A sine of 0 Hz is silence, and the limit lies 60 dB below the input's peak.
    const auto folded = playback::resample (sine (30000.0, 0.1, 96000.0, 1), 96000.0, 44100.0);
    EXPECT_LT (largestDifference (folded, sine (0.0, 0.1, 44100.0, 1)), 0.0005f);
}

TEST (AudioFiles, ReadsEveryFormatInMonoAndStereo)
{
    for (const auto* name : { "Lead Vox.wav", "Lead Vox.aiff", "Lead Vox.flac", "Lead Vox.ogg" })
        for (const auto channels : { 1, 2 })
        {
            SCOPED_TRACE (testing::Message() << name << ", channels: " << channels);
            const test::ScratchFolder folder;
            const auto audio = sine (440.0, 0.2, 44100.0, channels);
            playback::Take take;

            ASSERT_TRUE (playback::loadTake (writeAudio (folder / name, audio, 44100.0), {}, take).wasOk());
            // Wide enough for Ogg, which is lossy.
            EXPECT_LT (largestDifference (take.vocal, audio), 0.02f);
            EXPECT_EQ (take.sampleRate, 44100.0);
            EXPECT_EQ (take.name, "Lead Vox");
            EXPECT_FALSE (take.hasBeat());
        }
}

TEST (AudioFiles, BringsTheBeatToTheVocalsRate)
{
    const test::ScratchFolder folder;
    const auto vocal = writeAudio (folder / "vocal.wav", sine (440.0, 0.1, 48000.0, 1), 48000.0);
    const auto beat = writeAudio (folder / "beat.wav", sine (1000.0, 0.2, 44100.0, 2), 44100.0);
    playback::Take take;

    ASSERT_TRUE (playback::loadTake (vocal, beat, take).wasOk());
    // The beat lasts twice as long as the vocal and has to keep its full length.
    EXPECT_LT (largestDifference (take.beat, sine (1000.0, 0.2, 48000.0, 2)), 0.001f);
}

TEST (AudioFiles, NamesTheFileAndWhatIsWrongWithIt)
{
    const test::ScratchFolder folder;
    const auto good = writeAudio (folder / "good.wav", sine (440.0, 0.1, 48000.0, 1), 48000.0);
    (folder / "empty.wav").create();
    (folder / "lyrics.wav").replaceWithText ("These are only the words.");

    const std::pair<juce::File, const char*> cases[] {
        { folder / "missing.wav", "does not exist" },
        { folder.get(), "cannot be read" },
        { folder / "empty.wav", "is empty" },
        { folder / "lyrics.wav", "is not a WAV, AIFF, FLAC or Ogg file" },
        { writeAudio (folder / "header.wav", sine (440.0, 0.0, 48000.0, 1), 48000.0), "holds no audio" },
        { writeAudio (folder / "surround.wav", sine (440.0, 0.1, 48000.0, 6), 48000.0), "is neither mono nor stereo" },
        { writeAudio (folder / "slow.wav", sine (1.0, 10.0, 10.0, 1), 10.0), "has a sample rate outside 8 to 768 kHz" },
    };

    for (const auto& [file, complaint] : cases)
    {
        playback::Take take;
        const auto expected = file.getFullPathName() + " " + complaint;

        EXPECT_EQ (playback::loadTake (file, good, take).getErrorMessage(), expected);
        EXPECT_EQ (playback::loadTake (good, file, take).getErrorMessage(), expected);
        // Both orders have failed by now, so a good vocal must not stay in the take when its beat
        // is refused.
        EXPECT_EQ (take.length(), 0);
    }
}
