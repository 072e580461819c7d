/*
 * Checks the faults found in a recording (noise, hum, clipping, bass build-up, room) and the
 * markers set for pops and clipped passages. Signals are built either from whole frames of 0.1 s
 * or from a list of levels, one for each sub-block of 5 ms. Most tests pair a fault with a near
 * miss that must not be reported.
 */
#include "grading/Judge.h"

using test::hold;
using test::Judge;
using test::kindsOf;
using test::steadyFrame;
using testing::ElementsAre;

namespace
{
FrameStats pauseFrame (float levelDb, float flatness)
{
    auto frame = steadyFrame (levelDb);

    for (auto& slice : frame.spectra)
        slice.flatness = flatness;

    return frame;
}

FrameStats humming (std::array<float, 4> ratios)
{
    auto frame = steadyFrame();
    frame.humValid = true;
    frame.humRatio = ratios;
    return frame;
}

/** Silence, then a thump below 100 Hz at sub-block 100, then singing. */
LaneVerdict verdictOfThump (std::size_t length, std::size_t gap, float beforeDb, float boxBelowDb)
{
    std::vector<float> levels;
    hold (levels, beforeDb, 100);
    hold (levels, -18.0f, length);
    hold (levels, -90.0f, gap);
    hold (levels, -20.0f, 300);

    // The index at counts sub-blocks over the whole signal, while entry is the place within the
    // current frame.
    const auto thump = [=] (FrameStats& frame, std::size_t entry, std::size_t at)
    {
        if (at >= 100 && at < 100 + length)
        {
            frame.subLowDb[entry] = -19.0f;
            frame.subBoxDb[entry] = -19.0f - boxBelowDb;
        }
    };

    return Judge().addLevels (levels, thump).verdict();
}
} // namespace

TEST (RecordingStep, OnlySteadyHissInThePausesIsNoise)
{
    // The total stays at 30 frames whatever the length of the pause, so the cases differ only in
    // the pause itself.
    const auto verdictWith = [] (const FrameStats& pause, int frames)
    { return Judge().add (steadyFrame(), 7).add (pause, frames).add (steadyFrame(), 23 - frames).verdict(); };

    const auto noisy = verdictWith (pauseFrame (-42.0f, 0.5f), 5);
    EXPECT_NEAR (noisy.snrDb, 22.0f, 0.001f);
    EXPECT_THAT (kindsOf (noisy.recordingFindings), ElementsAre ("room-noise"));
    EXPECT_EQ (noisy.recordingScore, 50.0f);

    EXPECT_FALSE (verdictWith (pauseFrame (-42.0f, 0.1f), 5).noiseMeasured) << "a soft held note";
    EXPECT_EQ (verdictWith (pauseFrame (-42.0f, 0.5f), 2).recordingScore, 99.0f) << "a breath";
}

TEST (RecordingStep, HumMustPersist)
{
    EXPECT_EQ (Judge().add (humming ({ 13, 30, 0, 30 }), 30).verdict().humHz, 60);
    // The median here is 40, more than the steady 30 that counts as hum in
    // FurtherFaultsCountForLess. The weak third of the time is enough to rule it out.
    EXPECT_FALSE (Judge().add (humming ({ 8 }), 10).add (humming ({ 40 }), 20).verdict().humFound);
    EXPECT_FALSE (Judge().add (steadyFrame(), 30).add (humming ({ 40 }), 3).verdict().humFound);
}

TEST (RecordingStep, HowQuietIsTooQuietDependsOnTheGenre)
{
    // The same -38 dB costs nothing in country, where the score stays at the 99 these tests
    // otherwise start from, but 8 points in pop.
    for (const auto& [lane, score] : { std::pair { "genre:country", 99.0f }, { "genre:pop", 91.0f }, { "ALL", 95.0f } })
    {
        Judge judge;
        judge.laneKey = lane;
        EXPECT_EQ (judge.add (steadyFrame (-38.0f), 30).verdict().recordingScore, score) << lane;
    }
}

TEST (RecordingStep, FurtherFaultsCountForLess)
{
    auto frame = humming ({ 30 });
    frame.clipRunSamples = 11;

    for (auto& slice : frame.spectra)
        slice.meanMagnitude[SpectrumSlice::bass] = 2.8f;

    const auto verdict = Judge().add (frame, 30).verdict();
    ASSERT_THAT (kindsOf (verdict.recordingFindings), ElementsAre ("hum", "clipping", "proximity-effect"));
    EXPECT_TRUE (verdict.recordingFindings[1].message.startsWith ("Clipping: 0.25% of"));
    // The first fault counts in full, the second at 0.85 and the third at 0.7: 99 - 22 - 17.85 -
    // 5.6 = 53.55, rounded to 54.
    EXPECT_EQ (verdict.recordingScore, std::round (99.0f - 22.0f - 21.0f * 0.85f - 8.0f * 0.7f));
}

TEST (RecordingStep, TheRoomIsAlwaysMeasuredButJudgedOnlyWhenRaw)
{
    std::vector<float> levels;

    for (int phrase = 0; phrase < 5; ++phrase)
    {
        hold (levels, -20.0f, 100);
        // The tail holds 10 dB down for 60 sub-blocks, or 300 ms, before it drops, which makes up
        // nearly all of the 310 ms expected below.
        hold (levels, -30.0f, 60);
        hold (levels, -70.0f, 300);
    }

    Judge judge;
    const auto processed = judge.addLevels (levels).verdict();
    EXPECT_EQ (processed.decayP25Ms, 310.0f);
    EXPECT_TRUE (processed.roomMeasured && processed.roomNotJudged && processed.recordingFindings.empty());

    // No audio is added after the switch, so the same measurement now yields a finding: the mode
    // affects the judgement, not what was measured.
    judge.rolling.rawMode = true;
    EXPECT_THAT (kindsOf (judge.verdict().recordingFindings), ElementsAre ("room-reflections"));
}

TEST (CoachStep, APopIsAShortLowThumpBetweenAPauseAndAWord)
{
    const auto verdict = verdictOfThump (8, 2, -90.0f, 20.0f);
    ASSERT_EQ (verdict.coachEvents.size(), 1u);
    EXPECT_EQ (verdict.coachEvents[0].kind, LaneVerdict::CoachEvent::Kind::pop);
    EXPECT_NEAR (verdict.coachEvents[0].seconds, 0.5, 1e-9);
    EXPECT_FLOAT_EQ (verdict.coachEvents[0].levelDb, 1.0f);

    // At 5 ms each, 31 sub-blocks last 155 ms, against 40 ms for the pop above.
    EXPECT_EQ (verdictOfThump (31, 2, -90.0f, 20.0f).popCount, 0) << "too long";
    EXPECT_EQ (verdictOfThump (8, 2, -20.0f, 20.0f).popCount, 0) << "within a phrase";
    EXPECT_EQ (verdictOfThump (8, 2, -90.0f, 11.0f).popCount, 0) << "a low voice";
}

TEST (CoachStep, EachClippedPassageGetsOneMarker)
{
    auto clipped = steadyFrame (-14.0f), flatButQuieter = steadyFrame();
    clipped.clipRunSamples = flatButQuieter.clipRunSamples = 100;

    // Frames 30 to 32 share one marker in the middle of the first, at 3.0 + 0.05 s. The quieter
    // frame 33 ends that passage, so frame 34 gets its own at 3.45 s.
    const auto verdict = Judge().add (flatButQuieter, 30).add (clipped, 3).add (flatButQuieter).add (clipped).verdict();
    ASSERT_EQ (verdict.clipMarkerCount, 2);
    EXPECT_NEAR (verdict.coachEvents[0].seconds, 3.05, 1e-9);
    EXPECT_NEAR (verdict.coachEvents[1].seconds, 3.45, 1e-9);
}
