/*
 * Plays sines and noise whose spectrum can be calculated and checks where their power lands:
 * octaves, thirds, the ess and body bands, and the hum detector. Expected powers follow from the
 * amplitude, the transform size and the Hann window. The last test checks the sizes and bin counts
 * that the analyser reports for different sample rates.
 */
#include "FrameRig.h"

using namespace test;

namespace
{
constexpr double rate = 44100.0;

/** By Parseval: what a sine puts into one half of an unscaled, Hann-windowed transform. */
double binPowerOfSine (double amplitude, double size)
{
    // The sine has the mean power A * A / 2, the squared window sums to 3/8 of the size, the
    // transform multiplies by the size, and half of it all is in one half. An amplitude of 0.5 and
    // a size of 4096 give 393216, or 55.9 dB.
    return amplitude * amplitude * size * size * 3.0 / 32.0;
}
} // namespace

TEST (Spectra, ASineLandsInItsBandsWithItsPower)
{
    const auto slice = FrameRig (rate).play (sine (1250, 0.5, 0.2, rate)).back().spectra[0];
    const auto expectedDb = db (binPowerOfSine (0.5, 4096));

    EXPECT_NEAR (slice.rms, 0.3536, 0.001);
    EXPECT_NEAR (db (slice.octavePower[4]), expectedDb, 0.01);
    EXPECT_NEAR (db (slice.thirdPower[17]), expectedDb, 0.01);
    EXPECT_LT (db (slice.octavePower[3] + slice.thirdPower[16] + slice.thirdPower[18]), expectedDb - 60.0);
    EXPECT_GT (slice.meanMagnitude[SpectrumSlice::mid], 1000.0f * slice.meanMagnitude[SpectrumSlice::lowMid]);
    EXPECT_LT (slice.flatness, 0.001f);
}

TEST (Spectra, WhiteNoiseIsFlat)
{
    const auto slice = FrameRig (rate).play (whiteNoise (0.5, 0.2, rate)).back().spectra[0];
    // The variance of uniform noise between -0.5 and 0.5, times the sum of the squared window:
    // 1536 / 12 = 128.
    const auto binPower = 0.5 * 0.5 / 3.0 * 4096 * 3.0 / 8.0;

    // The powers of noise are distributed exponentially, which gives these two constants.
    EXPECT_NEAR (slice.flatness, 0.5615, 0.06);
    // The constants are e to the power of minus Euler's constant, and half the square root of pi.
    // A single window of noise scatters, hence the wide tolerance.
    EXPECT_NEAR (slice.meanMagnitude[SpectrumSlice::air] / std::sqrt (binPower), 0.8862, 0.06);
}

TEST (Spectra, EssSlicesTellTheEssBandFromTheBody)
{
    const auto slice =
        FrameRig (rate).play (mixed (sine (7000, 0.4, 0.1, rate), sine (1000, 0.1, 0.1, rate))).at (0).essSlices[5];

    EXPECT_NEAR (slice.essDb, db (binPowerOfSine (0.4, 512)), 0.01);
    EXPECT_NEAR (slice.bodyDb, db (binPowerOfSine (0.1, 512)), 0.01);
    EXPECT_NEAR (slice.totalDb, db (binPowerOfSine (0.4, 512) + binPowerOfSine (0.1, 512)), 0.01);
    // The centroid is that of the ess band alone. Weighted by power, the tone at 1000 Hz would
    // pull it down to about 6650 Hz.
    EXPECT_NEAR (slice.centroidHz, 7000.0, 1.0);
}

TEST (Spectra, HumIsCheckedEveryTwoSecondsAndShowsAtItsOwnFrequency)
{
    const auto frames = FrameRig (rate).play (mixed (whiteNoise (0.01, 2.5, rate), sine (120, 0.01, 2.5, rate)));

    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ (frames[i].humValid, i == 3 || i == 23) << i;

    using testing::Lt;
    EXPECT_THAT (frames[23].humRatio, testing::ElementsAre (Lt (4.0f), Lt (4.0f), Lt (4.0f), testing::Gt (50.0f)));
}

TEST (Spectra, TheFormatFollowsTheSampleRate)
{
    const auto at48k = FrameRig (48000.0).analyser.getFormat();
    EXPECT_EQ (at48k.frameLength, 4800);
    EXPECT_EQ (at48k.spectrumFftSize, 4096);
    EXPECT_DOUBLE_EQ (at48k.essSliceSeconds, 256 / 48000.0);

    // Bins are 11.72 Hz apart: 20 to 80 Hz holds bins 2 to 6, and none falls between 36 and 44 Hz.
    EXPECT_EQ (at48k.octaveBinCount[0], 5);
    EXPECT_EQ (at48k.thirdBinCount[2], 0);

    // 220 samples last 4.989 ms, not an even 5, so times should be computed from this value.
    EXPECT_DOUBLE_EQ (FrameRig (rate).analyser.getFormat().subBlockSeconds, 220 / rate);
    // Four times the rate gets four times the size, which keeps the bins 11.72 Hz apart.
    EXPECT_EQ (FrameRig (192000.0).analyser.getFormat().spectrumFftSize, 16384);
    EXPECT_EQ (FrameRig (8000.0).analyser.getFormat().octaveBinCount[7], 0);
}
