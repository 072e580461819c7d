/*
 * Checks how the spectrum is compared with a reference curve and turned into a score and named
 * findings with a frequency and a move. The signals are steady frames with one octave band and one
 * third-octave band raised or lowered. Further tests mix in pauses or damage the reference, to see
 * what is then left unjudged.
 */
#include "grading/Judge.h"

#include "grading/Statistics.h"

using test::Judge;
using testing::Each;

namespace
{
struct Boost
{
    std::size_t band;
    float dB;
};

// Both changes are factors on power, so 10 dB is tenfold and a default Boost of 0 dB changes
// nothing.
FrameStats shaped (Boost region, Boost third)
{
    auto frame = test::steadyFrame();

    for (auto& slice : frame.spectra)
    {
        slice.octavePower[region.band] *= std::pow (10.0f, region.dB / 10.0f);
        slice.thirdPower[third.band] *= std::pow (10.0f, third.dB / 10.0f);
    }

    return frame;
}
} // namespace

TEST (ToneStep, NamesEachProblemWithItsFrequencyAndMove)
{
    // The octave band decides the first six problems, and in the cuts the third-octave band
    // supplies the exact frequency. In the last case 20 dB in octave 0 costs no points and is not
    // named; the finding comes from the third-octave band at 630 Hz.
    const struct
    {
        Boost region, third;
        float score;
        const char *kind, *fix;
        float moveDb;
        bool major;
    } cases[] {
        { { 1, 5 }, { 8, 2 }, 94, "muddiness", "Cut mud at 160Hz", -3.3f, false },
        { { 2, 7 }, { 12, 9 }, 82, "boxiness", "Cut boxiness at 400Hz", -4.3f, true },
        { { 5, 4 }, { 21, 2 }, 94, "harshness", "Cut harshness at 3150Hz", -3.0f, false },
        { { 5, -7 }, { 22, -2 }, 82, "no-presence", "Boost presence at 4000Hz", 3.0f, true },
        { { 7, -30 }, { 24, -2 }, 84, "dark", "High shelf boost for air at 8kHz", 3.5f, false },
        { { 1, -5 }, { 9, -2 }, 96, "thin", "Boost body around 200Hz", 2.5f, false },
        { { 0, 20 }, { 14, 9 }, 100, "harshness", "Cut harshness at 630Hz", -3.9f, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.fix);
        const auto verdict = Judge().add (shaped (c.region, c.third), 10).verdict();
        EXPECT_EQ (verdict.toneScore, c.score);
        ASSERT_THAT (test::kindsOf (verdict.toneFindings), testing::ElementsAre (c.kind));

        const auto& found = verdict.toneFindings.front();
        EXPECT_EQ (found.fix, c.fix);
        EXPECT_FLOAT_EQ (found.dB, c.moveDb);
        EXPECT_EQ (found.major, c.major);
        EXPECT_EQ (found.shelf, found.kind == finding::dark);
    }
}

TEST (ToneStep, PausesDoNotColourTheSpectrum)
{
    auto rumble = shaped ({ 1, 30 }, { 8, 30 });

    // At this level the slices count as pauses. The 100 frames of rumble neither colour the result
    // nor add to the ten sung frames it needs.
    for (auto& slice : rumble.spectra)
        slice.rms = 0.004f;

    Judge judge;
    EXPECT_FALSE (judge.add (rumble, 100).add (test::steadyFrame(), 9).verdict().toneValid);
    EXPECT_EQ (judge.add (test::steadyFrame()).verdict().toneScore, 100.0f);
}

TEST (ToneStep, ADamagedReferenceLeavesTheToneUnjudged)
{
    // Each of the four curves is damaged in two ways: cut to three bands, or left with eight of
    // which band 5 is unmeasured. The signal is 10 dB too strong in that band, so judging it
    // anyway would show.
    for (const auto curve : { &EqCurves::curve_db, &EqCurves::dev_p10, &EqCurves::dev_p90, &EqCurves::dev_std })
    {
        for (const auto shortened : { true, false })
        {
            Judge judge;
            auto& values = judge.eq.overall.bands.*curve;
            values[5] = statistics::notMeasured;
            values = std::vector (values.begin(), values.begin() + (shortened ? 3 : 8));

            const auto verdict = judge.add (shaped ({ 5, 10 }, {}), 40).verdict();
            EXPECT_FALSE (verdict.toneValid || verdict.overallValid);
            EXPECT_EQ (verdict.toneScore, 0.0f);
            EXPECT_THAT (verdict.regionInWindow, Each (Judgement::notJudged));
        }
    }
}

TEST (ToneStep, DamagedThirdsOnlyCostTheExactFrequency)
{
    Judge judge;
    judge.eq.overall.thirds.curve_db.resize (12);
    // Indices outside the bands must be passed over, not used to read the curves.
    judge.eq.core_bands.insert (judge.eq.core_bands.end(), { -1, 99 });

    const auto verdict = judge.add (shaped ({ 1, 5 }, { 8, 12 }), 10).verdict();
    EXPECT_THAT (verdict.thirdRelDb, Each (testing::IsNan()));
    ASSERT_EQ (verdict.toneFindings.size(), 1u);
    // The same 5 dB in octave 1 gives 160 Hz when the thirds are intact; here the finding falls
    // back to one frequency for the region.
    EXPECT_EQ (verdict.toneFindings[0].hz, 140.0f);
}
