/*
 * Checks the levels, counters and stereo sums of a frame against values worked out by hand. Most
 * tests build a short signal, play it through a fresh analyser and look at the last frame, when
 * the filters have settled. The histogram table is tested directly, against the logarithm it
 * replaces.
 */
#include "analysis/frames/HistogramBins.h"
#include "FrameRig.h"

using namespace test;

namespace
{
constexpr double rate = 48000.0;

/** A frame from after the filters have settled. */
FrameStats settledFrame (const Audio& audio)
{
    return FrameRig (rate).play (audio).back();
}

Audio tone (double hz, double amplitude = 0.5)
{
    return sine (hz, amplitude, 0.5, rate);
}
} // namespace

TEST (Levels, OfASineAreThoseOfTheLeftChannelOrTheMix)
{
    const auto frame = settledFrame (stereo (tone (1000, 0.5), tone (1000, 1.0)));
    // The right channel is twice as loud, so the mix has the amplitude 0.75. That gives -9.03 dB
    // for the left and -5.51 dB for the mix, far enough apart to tell which one a field measures.
    const auto leftDb = db (0.5 * 0.5 / 2), mixDb = db (0.75 * 0.75 / 2);

    EXPECT_NEAR (frame.rmsDb, leftDb, 0.001);
    EXPECT_NEAR (frame.peakDb, -6.021, 0.001);
    EXPECT_NEAR (frame.subLeftDb[3], leftDb, 0.001);
    EXPECT_NEAR (frame.subLeftPeakDb[3], -6.021, 0.001);
    EXPECT_NEAR (frame.subMonoDb[3], mixDb, 0.001);
    EXPECT_NEAR (frame.tenMsDb[9], mixDb, 0.001);
    // This field is a linear RMS, not a power, so its decibels are doubled.
    EXPECT_NEAR (2 * db (frame.fiftyMsRms[1]), mixDb, 0.001);
    // The maximum looks at both channels: only the right one reaches 1.
    EXPECT_FLOAT_EQ (frame.maxAbs, 1.0f);
    EXPECT_FALSE (frame.monoInput);
}

TEST (Levels, OfSilenceAreTheFloors)
{
    // 0.4 seconds make the last frame the fourth, which is one where the hum is checked.
    const auto frame = settledFrame (silence (0.4, rate));

    EXPECT_EQ (frame.rmsDb, -96.0f);
    EXPECT_EQ (frame.peakDb, -96.0f);
    EXPECT_EQ (frame.levelHistogram[0], 4800);
    EXPECT_EQ (frame.clipRunSamples, 0);
    EXPECT_EQ (frame.subLowDb[0], -120.0f);
    EXPECT_EQ (frame.tenMsDb[0], -120.0f);
    EXPECT_EQ (frame.essSlices[0], EssSlice());
    EXPECT_FLOAT_EQ (frame.spectra[0].flatness, 1.0f);
    EXPECT_TRUE (frame.humValid);
    EXPECT_THAT (frame.humRatio, testing::Each (0.0f));
}

TEST (Levels, TheHistogramTableAgreesWithTheLogarithm)
{
    const auto& bins = HistogramBins::shared();
    EXPECT_EQ (bins.binOf (0.0f), 0u);
    // Bins are 0.1 dB wide and start at -80 dB: (-6.02 + 80) / 0.1 = 739.8, cut to 739.
    EXPECT_EQ (bins.binOf (0.5f), 739u);
    EXPECT_EQ (bins.binOf (1.0f), 800u);

    // Steps of 0.00017 dB visit each inner bin several hundred times, so its edges are tested
    // closely too.
    for (auto level = 1.0e-7f; level < 50.0f; level *= 1.00002f)
        ASSERT_EQ (bins.binOf (level),
                   std::clamp (static_cast<int> ((20.0f * std::log10 (level) + 80.0f) / 0.1f), 0, 800))
            << level;
}

TEST (Levels, CountersStopAtTheirLimitAtVeryHighRates)
{
    // A frame has 76800 samples here, more than 16 bits can count. Wrapping round would leave
    // 11264.
    constexpr double highRate = 768000.0;
    const auto frame = FrameRig (highRate).play (generated (0.1, highRate, [] (double) { return 1.0; })).at (0);

    EXPECT_EQ (frame.levelHistogram[800], 65535);
    EXPECT_EQ (frame.sampleCount, 65535);
    EXPECT_EQ (frame.clipRunSamples, 65535);
}

TEST (Levels, OnlyRunsOfFourAtTheMaximumCountAsClipped)
{
    const auto clippedSamples = [] (float level, int start, int runLength)
    {
        auto right = silence (0.1, rate);

        for (int i = 0; i < runLength; ++i)
            right.setSample (0, start + i, i % 2 == 0 ? level : -0.996f * level);

        return settledFrame (stereo (silence (0.1, rate), right)).clipRunSamples;
    };

    EXPECT_EQ (clippedSamples (1.0f, 100, 3), 0);
    EXPECT_EQ (clippedSamples (1.0f, 100, 4), 4);
    // 4790 + 10 = 4800, so the run has no following sample in the frame to end it.
    EXPECT_EQ (clippedSamples (0.3f, 4790, 10), 10) << "below full scale, and up to the frame's end";
    EXPECT_EQ (clippedSamples (0.009f, 100, 10), 0) << "too quiet to be clipping";
}

TEST (Levels, StereoSumsShowPhaseAndBalanceInTheRightBand)
{
    const auto left = mixed (mixed (tone (50, 0.1), tone (1000, 0.2)), tone (12000, 0.3));
    const auto right = mixed (mixed (tone (50, 0.1), tone (1000, -0.2)), tone (12000, 0.15));
    const auto f = settledFrame (stereo (left, right));

    // The sum over a frame of the product of two sines is half the frame's length times their amplitudes.
    const auto productsOf = [] (float ll, float rr, float lr) {
        return std::array { ll / 2400, rr / 2400, lr / 2400 };
    };
    const auto areNear = [] (float ll, float rr, float lr) {
        return testing::Pointwise (testing::FloatNear (1.0e-4f), std::array { ll, rr, lr });
    };

    EXPECT_THAT (productsOf (f.sumLLLow, f.sumRRLow, f.sumLRLow), areNear (0.01f, 0.01f, 0.01f));
    EXPECT_THAT (productsOf (f.sumLLMid, f.sumRRMid, f.sumLRMid), areNear (0.04f, 0.04f, -0.04f));
    EXPECT_THAT (productsOf (f.sumLLHigh, f.sumRRHigh, f.sumLRHigh), areNear (0.09f, 0.0225f, 0.045f));
    // Each tone makes whole cycles in a frame, so products of different tones cancel and the bands
    // add up: 0.01 - 0.04 + 0.045 = 0.015. The total is positive although the middle band is out
    // of phase.
    EXPECT_THAT (productsOf (f.sumLL, f.sumRR, f.sumLR), areNear (0.14f, 0.0725f, 0.015f));
}

TEST (Levels, AMonoInputIsBothChannels)
{
    const auto frame = settledFrame (tone (1000));

    EXPECT_TRUE (frame.monoInput);
    EXPECT_GT (frame.sumLL, 0.0f);
    EXPECT_EQ (frame.sumRR, frame.sumLL);
    EXPECT_EQ (frame.sumLR, frame.sumLL);
}

TEST (Levels, TheLowAndBoxBandsAreThreeDecibelsDownAtTheirUpperEdges)
{
    const auto toneDb = db (0.125);
    const auto at100 = settledFrame (tone (100)), at400 = settledFrame (tone (400));

    EXPECT_NEAR (at100.subLowDb[0], toneDb - 3.01, 0.02);
    EXPECT_NEAR (at400.subBoxDb[0], toneDb - 3.01, 0.02);
    // 400 Hz is four times the corner of a second-order low-pass: 10 * log10 (1 + 4^4) = 24.1 dB.
    EXPECT_NEAR (at400.subLowDb[0], toneDb - 24.1, 0.05);
}
