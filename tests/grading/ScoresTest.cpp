/*
 * Checks how distances from the reference become points, how the tabs' points become one score and
 * grade, and how stereo faults cap the width. Verdicts are filled in by hand and passed through
 * computeScores without any metrics, so the main scores stand as given.
 */
#include "grading/Scores.h"

#include "grading/Judge.h"

using namespace grading;

namespace
{
// Width, space and esses stay invalid and therefore out of the overall score.
LaneVerdict withMainScores (float tone, float dynamics, float recording)
{
    LaneVerdict verdict;
    verdict.toneValid = verdict.crestValid = verdict.recordingValid = true;
    verdict.toneScore = tone;
    verdict.dynamicsScore = dynamics;
    verdict.recordingScore = recording;
    return verdict;
}

// Takes the verdict by value, so a test can go on altering its own copy between calls.
LaneVerdict scored (LaneVerdict verdict)
{
    const WseReference noMetrics;
    computeScores (verdict, { .metrics = &noMetrics });
    return verdict;
}
} // namespace

TEST (Scores, AMetricLosesPointsFromOneSigmaOn)
{
    auto stats = test::normalStats (10.0f, 2.0f);

    for (const auto tails : { true, false })
    {
        stats.hasTails = tails;

        // With median 10 and sigma 2, 12 is one sigma off and free, 7 is 1.5 off and costs 10, 16
        // is 3 off and costs 60. At -10 the score has stopped falling at 25.
        for (const auto& [value, score] : { std::pair { 12.0f, 100.0f }, { 7, 90 }, { 16, 40 }, { -10, 25 } })
            EXPECT_NEAR (scoreOf (stats, value, false), score, 0.01f) << value;

        // With the last argument true, a value below the median costs nothing.
        EXPECT_EQ (scoreOf (stats, -10.0f, true), 100.0f);
    }
}

TEST (Scores, TheOverallScoreLeansTowardsTheWeakestTab)
{
    // Weights of 3:2:2 with a quarter of the total on the weakest score fit these rows: 80, 60 and
    // 100 average 80, and 0.75 * 80 + 0.25 * 60 = 75. The shown score can be lower than the raw
    // one, as with 95 shown as 90.
    const struct
    {
        float tone, dynamics, recording, raw;
        int shown;
        const char* grade;
    } cases[] { { 80, 60, 100, 75, 75, "Good" },       { 100, 100, 100, 100, 100, "Excellent" },
                { 95, 95, 95, 95, 90, "Excellent" },   { 81, 81, 81, 81, 80, "Great" },
                { 0, 100, 100, 42.857f, 43, "Rough" }, { 20, 20, 20, 20, 20, "Start Over" } };

    for (const auto& c : cases)
    {
        const auto verdict = scored (withMainScores (c.tone, c.dynamics, c.recording));
        EXPECT_NEAR (verdict.rawScore, c.raw, 0.001f);
        EXPECT_EQ (verdict.displayScore, c.shown);
        EXPECT_EQ (verdict.grade, c.grade);
    }
}

TEST (Scores, WidthIsCappedForPhaseAndBalanceAndLeftOutWhenMono)
{
    auto verdict = withMainScores (100, 100, 100);
    verdict.widthValid = true;
    verdict.widthBands[WidthBand::broadband].balanceDb = -1.6f;
    EXPECT_EQ (scored (verdict).widthScore, 70.0f);

    verdict.phaseProblem = true;
    EXPECT_EQ (scored (verdict).widthScore, 30.0f);
    EXPECT_LT (scored (verdict).displayScore, 80);

    // Mono takes the width out altogether, so the phase problem still set above no longer costs
    // anything.
    verdict.mono = true;
    EXPECT_EQ (scored (verdict).displayScore, 100);
}
