/*
 * Turns measured values into scores by their distance from the median of the reference hits,
 * counted in sigmas. scoreOf() maps one value to points; computeScores() uses it for the esses,
 * space and width, then blends these with the tone, dynamics and recording scores that the verdict
 * already holds. The blend is stretched by calibrate(), rounded, and named by gradeFor(). The
 * verdict is both input and output, so the measuring steps have to run first.
 */
#include "grading/Scores.h"

#include "grading/Statistics.h"
#include "reference/MetricKeys.h"

#include <algorithm>

namespace grading
{
namespace
{
constexpr float fullScore = 100.0f;
constexpr float scoreAtTwoSigmas = 80.0f;
constexpr float lossPerFurtherSigma = 40.0f;
constexpr float lowestMetricScore = 25.0f;

constexpr float smallestSigmaDb = 0.5f;
constexpr float smallestStepDb = 0.001f; // between two percentiles
// The way from the 97.5th to the 99.5th percentile: 2.58 less 2 sigmas.
constexpr float sigmasInOuterStep = 0.58f;

constexpr float phaseProblemScore = 30.0f;
constexpr float leaningScore = 70.0f;

// The share of the gap between the mean and the lowest score that is taken off the mean.
constexpr float pullOfWeakestTab = 0.25f;

/** How far a value lies from the median, on the side of the distribution where it lies. */
float sigmasFromMedian (const WseStats& stats, float value)
{
    const auto distance = std::abs (value - stats.median);

    // Without tails, sigma is estimated from the interquartile range and is the same on both
    // sides. The floor keeps a very tight reference from punishing tiny deviations.
    if (! stats.hasTails)
        return distance / std::max ((stats.p75 - stats.p25) / WseStats::sigmasPerIqr, smallestSigmaDb);

    // In a normal distribution these percentiles lie at 1, 2 and 2.58 sigmas.
    const auto marks = value >= stats.median ? std::array { stats.p84, stats.p97_5, stats.p99_5 }
                                             : std::array { stats.p16, stats.p2_5, stats.p0_5 };
    // The floor prevents a division by zero where two percentiles coincide.
    const auto between = [] (float a, float b) { return std::max (std::abs (a - b), smallestStepDb); };
    const auto first = between (marks[0], stats.median);
    const auto second = between (marks[1], marks[0]);

    if (distance <= first)
        return distance / first;

    if (distance <= first + second)
        return 1.0f + (distance - first) / second;

    // Traced with a median of 0 and marks at 3, 5 and 6: a value of 4 gives 1 + 1/2 = 1.5 sigmas,
    // and 6 gives 2.58. Past the last mark the same slope carries on without a limit.
    return 2.0f + sigmasInOuterStep * (distance - first - second) / between (marks[2], marks[1]);
}

void scoreSecondaryTabs (LaneVerdict& verdict, const LaneReferences& references)
{
    const auto score = [&] (const char* metricKey, float value, bool oneSided = false)
    { return scoreOf (references.stats (metricKey), value, oneSided); };

    verdict.essesScored = verdict.essesValid;
    verdict.spaceScored = verdict.spaceValid;
    verdict.widthScored = verdict.widthValid && ! verdict.mono;

    // Only the 90th percentile is one-sided: unusually soft loud esses cost nothing there, while
    // the median counts in both directions.
    if (verdict.essesScored)
        verdict.essesScore = std::min (score (metricKeys::essProminenceP50, verdict.prominenceP50Db),
                                       score (metricKeys::essProminenceP90, verdict.prominenceP90Db, true));

    if (verdict.spaceScored)
        verdict.spaceScore = score (metricKeys::tail100, verdict.wet100MedianDb);

    if (const auto& whole = verdict.widthBands[WidthBand::broadband]; verdict.widthScored)
        verdict.widthScore = std::min ({ score (metricKeys::sideToMid, whole.sideToMidDb),
                                         verdict.phaseProblem ? phaseProblemScore : fullScore,
                                         whole.leans() ? leaningScore : fullScore });
}

float overallScoreOf (const LaneVerdict& v)
{
    struct Entry
    {
        float score, weight;
        bool included;
    };

    // The first three are always included, so the weights add up to at least 0.7 and the division
    // below is sound.
    const Entry entries[] { { v.toneScore, 0.3f, true },           { v.dynamicsScore, 0.2f, true },
                            { v.recordingScore, 0.2f, true },      { v.essesScore, 0.1f, v.essesScored },
                            { v.spaceScore, 0.1f, v.spaceScored }, { v.widthScore, 0.1f, v.widthScored } };
    auto sum = 0.0, weights = 0.0, lowest = 100.0;

    for (const auto& entry : entries)
    {
        if (entry.included)
        {
            sum += (double) entry.weight * entry.score;
            weights += entry.weight;
            lowest = std::min<double> (lowest, entry.score);
        }
    }

    // Dividing by the weights in use keeps a left-out tab from lowering the result. With tone 90,
    // dynamics 80, recording 60 and nothing else, the mean is 55 / 0.7 = 78.6, and a quarter of
    // the 18.6 down to the lowest is taken off, which leaves 73.9.
    const auto mean = sum / weights;
    return (float) (mean - pullOfWeakestTab * (mean - lowest));
}
} // namespace

float scoreOf (const WseStats& stats, float value, bool oneSided)
{
    // A missing reference or an unmeasured value costs no points.
    if (! stats.valid || ! std::isfinite (value) || (oneSided && value < stats.median))
        return fullScore;

    const auto z = sigmasFromMedian (stats, value);

    // Both branches give 80 at two sigmas, so the curve has no jump. 1.5 sigmas give 90, and the
    // floor of 25 is reached at 3.375.
    if (z <= 2.0f)
        return fullScore - (fullScore - scoreAtTwoSigmas) * std::max (z - 1.0f, 0.0f);

    return std::max (scoreAtTwoSigmas - lossPerFurtherSigma * (z - 2.0f), lowestMetricScore);
}

float calibrate (float rawScore)
{
    struct Knee
    {
        float raw, shown;
    };

    // Raw values must ascend, because the first knee at or above the score picks the segment. A
    // raw 88 lies halfway from 81 to 95 and is shown as 85.
    constexpr std::array<Knee, 5> knees { { { 0, 0 }, { 70, 70 }, { 81, 80 }, { 95, 90 }, { 99, 100 } } };

    for (std::size_t i = 1; i < knees.size(); ++i)
        if (rawScore <= knees[i].raw)
            return juce::jmap (rawScore, knees[i - 1].raw, knees[i].raw, knees[i - 1].shown, knees[i].shown);

    return fullScore;
}

juce::String gradeFor (int displayScore)
{
    // Ordered from the top down, since the first limit that is met wins.
    constexpr std::pair<int, const char*> grades[] { { 90, "Excellent" }, { 80, "Great" },      { 70, "Good" },
                                                     { 60, "Fair" },      { 45, "Needs Work" }, { 25, "Rough" } };

    for (const auto& [lowest, name] : grades)
        if (displayScore >= lowest)
            return name;

    return "Start Over";
}

void computeScores (LaneVerdict& verdict, const LaneReferences& references)
{
    // Sets the flags and scores that overallScoreOf() reads, so it has to run before it.
    scoreSecondaryTabs (verdict, references);
    verdict.overallValid = verdict.toneValid && verdict.crestValid && verdict.recordingValid;

    if (verdict.overallValid)
    {
        verdict.rawScore = overallScoreOf (verdict);
        verdict.displayScore = statistics::roundedInt (calibrate (verdict.rawScore));
        // The grade follows the rounded number, so word and number agree: 79.6 is shown as 80 and
        // named "Great".
        verdict.grade = gradeFor (verdict.displayScore);
    }
}
} // namespace grading
