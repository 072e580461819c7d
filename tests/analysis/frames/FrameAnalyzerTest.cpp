/*
 * Checks how the analyser cuts a stream into numbered frames and what may not influence them.
 * Audio goes through a rig that plays it in chunks and collects the finished frames. Several tests
 * play the same audio in two ways and require equal frames: other chunk sizes, a restart after
 * noise, or bad samples in place of zeros. The rest cover a full queue, missing preparation and
 * odd sample rates.
 */
#include "FrameRig.h"

#include <numeric>

using namespace test;

namespace
{
constexpr double rate = 44100.0;

// A NaN or an infinity survives addition, so one test of the sum covers every value that went into
// it.
bool isAllFinite (const FrameStats& f)
{
    auto sum = f.rmsDb + f.peakDb + f.vocalKPower + f.beatKPower + f.sidechainCorrelation + f.sumLLLow + f.sumRRMid
               + f.sumLRHigh;

    for (const auto list : std::initializer_list<std::span<const float>> {
             f.subLowDb, f.subBoxDb, f.tenMsDb, f.bandVocalPower, f.bandBeatPower, f.humRatio })
        sum = std::accumulate (list.begin(), list.end(), sum);

    for (const auto& slice : f.spectra)
        sum += slice.flatness + slice.octavePower.back() + slice.meanMagnitude[SpectrumSlice::air];

    for (const auto& slice : f.essSlices)
        sum += slice.totalDb + slice.centroidHz;

    return std::isfinite (sum);
}
} // namespace

TEST (FrameAnalyzer, MakesTenNumberedFramesASecondWithTheirBlocks)
{
    const auto frames = FrameRig (rate).play (sine (440, 0.5, 2.0, rate));
    ASSERT_EQ (frames.size(), 20u);
    auto subBlocks = 0, essSlices = 0, spectra = 0;

    for (std::uint32_t i = 0; i < frames.size(); ++i)
    {
        EXPECT_EQ (frames[i].sequence, i);
        EXPECT_EQ (frames[i].sampleCount, 4410);
        EXPECT_EQ (frames[i].tenMsCount, 10);
        EXPECT_EQ (frames[i].fiftyMsCount, 2);
        subBlocks += frames[i].subBlockCount;
        essSlices += frames[i].essCount;
        spectra += frames[i].spectrumCount;
    }

    // Blocks and windows run on across frames. The transform takes 4096 samples and advances by
    // 2048, so 88200 samples hold 1 + 84104 / 2048 = 42 windows.
    EXPECT_EQ (subBlocks, 88200 / 220);
    EXPECT_EQ (essSlices, 1 + (88200 - 512) / 256);
    EXPECT_EQ (spectra, 1 + (88200 - 4096) / 2048);
    EXPECT_EQ (frames[0].spectra[0].position, 4096);
    // A position is where the window ends, counted from the start of its frame: 6144 - 4410 =
    // 1734.
    EXPECT_EQ (frames[1].spectra[0].position, 4096 + 2048 - 4410);
}

TEST (FrameAnalyzer, FramesDoNotDependOnHowTheAudioIsCut)
{
    // The sidechain needs three seconds to be recognised as a beat, and half a second more gives
    // frames with valid bands to compare.
    constexpr double seconds = 3.5, lowRate = 16000.0;
    const auto voice = swelling (whiteNoise (0.3, seconds, lowRate, 1), 3.0, lowRate);
    const auto beat = swelling (whiteNoise (0.3, seconds, lowRate, 2), 7.0, lowRate);

    for (const auto& main : { voice, stereo (voice, sine (300, 0.2, seconds, lowRate)) })
    {
        const auto expected = FrameRig (lowRate).play (main, beat);
        ASSERT_TRUE (expected.back().bandsValid);

        // At 16 kHz a frame is 1600 samples, so these cut within frames, exactly along them, and
        // not at all: the whole audio is 56000 samples.
        for (const auto chunkLength : { 1, 77, 1600, 65536 })
            EXPECT_TRUE (FrameRig (lowRate).play (main, beat, chunkLength) == expected) << chunkLength;
    }
}

TEST (FrameAnalyzer, ANewGenerationHoldsNothingOfTheAudioBeforeIt)
{
    const auto tone = sine (440, 0.1, 0.5, rate);
    auto expected = FrameRig (rate).play (tone);

    FrameRig rig (rate);
    // 0.47 seconds end in the middle of a frame, so the new generation must also discard a partly
    // filled one.
    rig.play (whiteNoise (1.0, 0.47, rate));
    const auto generation = rig.analyser.requestGeneration();
    EXPECT_NE (generation, expected.front().generation);

    for (auto& frame : expected)
        frame.generation = generation;

    EXPECT_TRUE (rig.play (tone) == expected);
}

TEST (FrameAnalyzer, AFrameIsPlayingIfAnyOfItsChunksWas)
{
    FrameRig rig (rate);
    rig.analyser.setPlaying (true);
    // The first frame takes 0.1 seconds, of which only the first 0.02 were playing.
    rig.play (silence (0.02, rate));
    rig.analyser.setPlaying (false);
    const auto frames = rig.play (silence (0.2, rate));

    EXPECT_TRUE (frames.at (0).playing);
    EXPECT_FALSE (frames.at (1).playing);
}

TEST (FrameAnalyzer, FramesThatFindTheQueueFullLeaveAGap)
{
    FrameRig rig (2000.0);
    // All 300 frames are made in a single chunk, before the rig takes any out. 255 fit, and the 45
    // lost ones still use up their numbers, so the next frame is number 300.
    const auto waiting = rig.play (silence (30.0, 2000.0), {}, 60000);

    ASSERT_EQ (waiting.size(), 255u);
    EXPECT_EQ (waiting.back().sequence, 254u);
    EXPECT_EQ (rig.play (silence (0.1, 2000.0)).at (0).sequence, 300u);
}

TEST (FrameAnalyzer, IgnoresAudioBeforeItIsPreparedAndASidechainOfAnotherLength)
{
    const auto main = sine (440, 0.5, 0.1, rate), shorter = sine (100, 0.5, 0.05, rate);
    FrameAnalyzer analyser;
    FrameStats frame;

    analyser.process (main, nullptr);
    EXPECT_FALSE (analyser.popFrame (frame));

    analyser.prepare (rate);
    // The main input is exactly one frame long. It is still analysed, as if there were no
    // sidechain.
    analyser.process (main, &shorter);
    ASSERT_TRUE (analyser.popFrame (frame));
    EXPECT_EQ (frame.sidechainState, SidechainState::none);
}

TEST (FrameAnalyzer, ABadSampleCountsAsZero)
{
    auto withZeros = whiteNoise (0.5, 0.2, rate), withBad = withZeros;
    auto position = 0;

    // The last value is finite and is rejected for its size alone.
    for (const auto bad : { std::nanf (""), std::numeric_limits<float>::infinity(), -100000.0f })
    {
        position += 1000;
        withZeros.setSample (0, position, 0.0f);
        withBad.setSample (0, position, bad);
    }

    EXPECT_TRUE (FrameRig (rate).play (stereo (withBad, withBad), withBad)
                 == FrameRig (rate).play (stereo (withZeros, withZeros), withZeros));
}

TEST (FrameAnalyzer, RecoversFromHostileSamplesAtAnyRate)
{
    FrameRig rig (rate);

    for (const auto oddRate : { 1234.0, 2500.0, 5000.0, 8000.0, 1200000.0 })
    {
        SCOPED_TRACE (oddRate);
        // The same analyser is prepared again for each rate, so nothing from the previous one may
        // linger.
        rig.analyser.prepare (oddRate);

        const auto hostile = hostileNoise (0.4, oddRate), tone = sine (200, 0.1, 0.5, oddRate);
        const auto during = rig.play (stereo (hostile, hostile), hostile);
        const auto after = rig.play (tone, tone);
        const auto undisturbed = FrameRig (oddRate).play (tone).back();

        EXPECT_THAT (during, testing::Each (testing::Truly (isAllFinite)));
        EXPECT_THAT (after, testing::Each (testing::Truly (isAllFinite)));
        // The level of a sine of amplitude 0.1 is -20 - 3.01 dB. The last frame is used because
        // the filters need time to forget the noise; a NaN caught in their feedback would never
        // leave.
        EXPECT_NEAR (after.back().rmsDb, -23.01, 0.1);
        EXPECT_NEAR (db (after.back().vocalKPower), db (undisturbed.vocalKPower), 0.1);
        EXPECT_NEAR (db (after.back().sumLLLow), db (undisturbed.sumLLLow), 0.1);
    }
}
