/*
 * Feeds synthetic audio to an LTASAnalyzer and checks the long-term band spectrum it publishes.
 * The tests go through play(), which processes a stretch of audio and reads the resulting
 * snapshot. The average and the frame count carry over from one play() to the next, so the order
 * of calls matters, and reset() marks where a test starts afresh.
 */
#include "analysis/tone/LTASAnalyzer.h"
#include "support/Tones.h"

#include <gmock/gmock.h>

using namespace test;

namespace
{
constexpr double rate = 44100.0, hopSeconds = 4096 / rate;
constexpr std::size_t band1k = 16;

Audio tone (double amplitude, double seconds)
{
    return sine (1000, amplitude, seconds, rate);
}

struct LTASAnalyzerTest : testing::Test
{
    LTASAnalyzerTest() { analyser.prepare (rate); }

    // Also checks that readSnapshot() reports a valid block just when at least one frame has been
    // counted.
    LTASAnalyzer::Snapshot play (const Audio& audio)
    {
        analyser.process (audio);

        LTASAnalyzer::Snapshot block;
        const auto valid = analyser.readSnapshot (block);
        EXPECT_EQ (valid, block.frames > 0);
        return block;
    }

    LTASAnalyzer analyser;
};
} // namespace

TEST_F (LTASAnalyzerTest, PublishesASineInItsBandOnceAWindowIsFull)
{
    const auto block = play (stereo (tone (1.0, 8192 / rate), silence (8192 / rate, rate)));

    EXPECT_EQ (block.frames, 1);
    // Mono halves the left-only sine to amplitude 0.5, so 0.25 in power. The 3/32 is 3/8 for the
    // mean square of a Hann window, 1/2 for that of a sine and 1/2 for one side of the spectrum:
    // about 62 dB.
    EXPECT_NEAR (block.longTermDb[band1k], 10.0 * std::log10 (0.25 * 8192 * 8192 * 3 / 32), 0.01);
    EXPECT_LT (block.longTermDb[band1k + 1], block.longTermDb[band1k] - 60.0f);
    EXPECT_EQ (block.longTermLaneDb, block.longTermDb) << "there is no lane to shift to";
    EXPECT_THAT (block.deviationDb, testing::Each (0.0f));
    EXPECT_NE (analyser.lastSignalMs, 0u);

    analyser.reset();
    // One sample short of a window, so no frame is counted and the bands stay at zero.
    EXPECT_THAT (play (tone (0.5, 8191 / rate)).longTermDb, testing::Each (0.0f));
    EXPECT_EQ (analyser.lastSignalMs, 0u);
}

TEST_F (LTASAnalyzerTest, QuietPassagesStayOutOfTheAverage)
{
    // A sine's peak is the square root of two times its RMS.
    const auto amplitudeFor = [] (double rmsDb) { return std::sqrt (2.0) * juce::Decibels::decibelsToGain (rmsDb); };

    EXPECT_EQ (play (tone (amplitudeFor (-55.2), 1.0)).frames, 0);
    EXPECT_EQ (analyser.lastSignalMs, 0u);
    EXPECT_GT (play (tone (amplitudeFor (-54.8), 1.0)).frames, 0);
}

TEST_F (LTASAnalyzerTest, ABurstOfSibilanceStaysOutButABrighterVowelDoesNot)
{
    const auto vowel = [] (double breath)
    { return mixed (sine (200, 0.5, 10 * hopSeconds, rate), whiteNoise (breath, 10 * hopSeconds, rate)); };
    const auto ess = sine (7000, 0.6, 10 * hopSeconds, rate);

    const auto before = play (vowel (0.001)).frames;
    EXPECT_EQ (play (ess).frames, before);

    analyser.reset();
    play (vowel (0.001));
    // A window spans two hops, so ten hops give 9 frames after a reset, but 10 more once a window
    // has been filled.
    EXPECT_EQ (play (vowel (0.02)).frames, before + 10);

    analyser.reset();
    EXPECT_EQ (play (ess).frames, before) << "with no average yet, nothing stands out from it";
}

TEST_F (LTASAnalyzerTest, EachModeForgetsAtItsOwnPace)
{
    // The modes -1 and 7 are out of range and must act as the nearest one, 0 and 2.
    for (const auto& [mode, seconds] : { std::pair (-1, 8.0), { 0, 8.0 }, { 1, 4.0 }, { 2, 1.5 }, { 7, 1.5 } })
    {
        analyser.reset();
        play (tone (0.5, 1.0));
        analyser.setMode (mode);

        // These four hops push the last of the 1 kHz tone out of the window, so that from here on
        // its band does nothing but decay.
        const auto before = play (sine (200, 0.5, 4 * hopSeconds, rate));
        const auto after = play (sine (200, 0.5, 10 * hopSeconds, rate));
        // An exponential decay loses 10 / ln 10 = 4.343 dB per time constant. Ten hops last 0.929
        // s, so the fall is 0.50 dB at 8 s and 2.69 dB at 1.5 s.
        const auto fallDb = [] (double timeConstant) { return 4.343 * 10 * hopSeconds / timeConstant; };

        EXPECT_NEAR (before.longTermDb[band1k] - after.longTermDb[band1k], fallDb (seconds), 0.01) << mode;
        EXPECT_NEAR (before.fastLaneDb[band1k] - after.fastLaneDb[band1k], fallDb (0.35), 0.05) << mode;
    }
}

TEST_F (LTASAnalyzerTest, AlignsToTheLaneWhateverTheLevel)
{
    const auto noise = whiteNoise (0.5, 1.0, rate);

    // A lane of the same shape, 40 dB lower, but with a bump in one of the 20 aligned bands and one outside them.
    Lane lane;
    lane.median_db = play (noise).longTermDb;
    lane.median_db[band1k] += 10.0f;
    lane.median_db[0] += 30.0f;

    for (auto& median : lane.median_db)
        median -= 40.0f;

    analyser.setLane (&lane);
    analyser.reset();
    const auto block = play (noise);

    // The shift is the mean distance over the aligned bands: 19 of them differ by 40 dB and the
    // bumped one by 30, which makes 39.5. The bump then deviates by 30 - 39.5 = -9.5 dB and the
    // rest by 0.5. Band 0 has no say in it.
    EXPECT_NEAR (block.longTermLaneDb[0], block.longTermDb[0] - 39.5f, 0.001f);

    for (std::size_t band = 0; band < block.deviationDb.size(); ++band)
        EXPECT_NEAR (block.deviationDb[band],
                     band == band1k            ? -9.5f
                     : band >= 7 && band <= 26 ? 0.5f
                                               : 0.0f,
                     0.001f)
            << band;
}

TEST_F (LTASAnalyzerTest, StaysFiniteThroughHostileSamplesAtAnyRate)
{
    const auto isFinite = testing::Truly ([] (float value) { return std::isfinite (value); });

    for (const auto oddRate : { 1234.0, rate, 1200000.0 })
    {
        analyser.prepare (oddRate);
        // Dividing by the rate keeps the length at 20000 samples whatever the rate.
        const auto block = play (hostileNoise (20000 / oddRate, oddRate));

        EXPECT_TRUE (block.valid);
        EXPECT_THAT (block.longTermDb, testing::Each (isFinite)) << oddRate;
    }
}
