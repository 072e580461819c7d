/*
 * Compares the K-weighted loudness of the vocal and the beat with libebur128, then checks the
 * split into octaves and the handling of a sidechain that carries the vocal. The beat is measured
 * only once the sidechain has been recognised as one, so the tests that need it first play three
 * seconds of unrelated noise on both inputs.
 */
#include "FrameRig.h"

#include <ebur128.h>

using namespace test;

namespace
{
/** Of the last 400 ms. */
double momentaryLufsByLibebur128 (const Audio& mono, double rate)
{
    auto* meter = ebur128_init (1, static_cast<unsigned long> (rate), EBUR128_MODE_M);
    ebur128_add_frames_float (meter, mono.getReadPointer (0), static_cast<std::size_t> (mono.getNumSamples()));

    auto lufs = 0.0;
    ebur128_loudness_momentary (meter, &lufs);
    ebur128_destroy (&meter);
    return lufs;
}

// Averages the power of the last four frames, 400 ms, before taking the logarithm; averaging
// decibels would give another result. There must be at least four frames. The constant is the
// offset of the loudness formula in ITU-R BS.1770.
double momentaryLufs (const Frames& frames, float FrameStats::*power)
{
    auto sum = 0.0;

    for (const auto& frame : std::span (frames).last (4))
        sum += frame.*power;

    return db (sum / 4) - 0.691;
}

/** Long enough for the sidechain to be recognised as a beat. */
Frames playWithBeat (const Audio& vocal, const Audio& beat, double rate)
{
    FrameRig rig (rate);
    // The two noises swell at different speeds, so their levels do not follow each other. 3.1
    // seconds are whole frames, so the frames returned below hold none of this noise.
    rig.play (swelling (whiteNoise (0.1, 3.1, rate, 1), 3.0, rate),
              swelling (whiteNoise (0.1, 3.1, rate, 2), 7.0, rate));
    return rig.play (vocal, beat);
}
} // namespace

TEST (Loudness, AgreesWithLibebur128)
{
    for (const auto rate : { 44100.0, 48000.0, 96000.0 })
    {
        for (const auto& vocal : { sine (30, 0.5, 0.6, rate), sine (997, 0.5, 0.6, rate), sine (10000, 0.1, 0.6, rate),
                                   whiteNoise (0.5, 0.6, rate) })
            EXPECT_NEAR (momentaryLufs (FrameRig (rate).play (vocal), &FrameStats::vocalKPower),
                         momentaryLufsByLibebur128 (vocal, rate), 0.001)
                << rate;

        const auto vocal = sine (2000, 0.2, 0.6, rate),
                   beat = mixed (sine (55, 0.1, 0.6, rate), whiteNoise (0.05, 0.6, rate));
        const auto frames = playWithBeat (vocal, stereo (beat, beat), rate);

        EXPECT_NEAR (momentaryLufs (frames, &FrameStats::vocalKPower), momentaryLufsByLibebur128 (vocal, rate), 0.001)
            << rate;
        // The stereo beat has to match the mono one: two equal channels must not read 3 dB louder.
        EXPECT_NEAR (momentaryLufs (frames, &FrameStats::beatKPower), momentaryLufsByLibebur128 (beat, rate), 0.001)
            << rate;
    }
}

TEST (Loudness, OctavesKeepTheVocalAndTheBeatApart)
{
    constexpr double rate = 48000.0;
    const auto frame = playWithBeat (sine (1130, 0.1, 0.6, rate), sine (200, 0.1, 0.6, rate), rate).back();
    ASSERT_TRUE (frame.bandsValid);

    EXPECT_NEAR (db (frame.bandVocalPower[4] / frame.vocalKPower), 0.0, 0.01);
    EXPECT_LT (db (frame.bandVocalPower[3] / frame.vocalKPower), -45.0);
    // The vocal's tone lies in this band, so any leak into the beat would show here.
    EXPECT_LT (db (frame.bandBeatPower[4] / frame.beatKPower), -100.0);

    // On the edge between two bands, each of the two passes takes 3 dB.
    EXPECT_NEAR (db (frame.bandBeatPower[1] / frame.beatKPower), -6.02, 0.01);
    EXPECT_NEAR (db (frame.bandBeatPower[2] / frame.beatKPower), -6.02, 0.01);
}

TEST (Loudness, AnOctaveAboveHalfTheSampleRateReadsZero)
{
    constexpr double rate = 8000.0;
    const auto frame = playWithBeat (whiteNoise (0.1, 0.2, rate, 3), whiteNoise (0.1, 0.2, rate, 4), rate).back();

    // Half the rate is 4000 Hz, which leaves band 6 something to measure and band 7 nothing.
    EXPECT_GT (frame.bandBeatPower[6], 0.0f);
    EXPECT_EQ (frame.bandBeatPower[7], 0.0f);
}

TEST (Loudness, TheVocalOnTheSidechainIsNotMeasuredAsABeat)
{
    constexpr double rate = 8000.0;
    const auto vocal = swelling (whiteNoise (0.1, 3.0, rate), 3.0, rate);

    FrameRig rig (rate);
    const auto frames = rig.play (vocal, vocal);
    // The verdict falls on the thirtieth frame, after three seconds.
    EXPECT_EQ (frames.at (28).sidechainState, SidechainState::deciding);
    EXPECT_EQ (frames.at (29).sidechainState, SidechainState::vocalCopy);
    EXPECT_FALSE (frames.back().bandsValid);
    // No power is negative, so -1 marks a beat that was not measured.
    EXPECT_EQ (frames.back().beatKPower, -1.0f);

    // A frame without a sidechain says so at once, but the verdict outlasts this short gap, as the
    // next check shows.
    EXPECT_EQ (rig.play (silence (0.1, rate)).back().sidechainState, SidechainState::none);

    rig.analyser.requestGeneration();
    EXPECT_EQ (rig.play (vocal, vocal).front().sidechainState, SidechainState::vocalCopy)
        << "a reset keeps the routing";
}
