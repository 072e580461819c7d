/*
 * Scores a take's tone by how far its spectrum strays from the hits of its lane. computeTone
 * measures the spectrum, lines it up with the lane's curve, and has each judged region add a
 * weighted penalty that is taken off 100. The thirds are compared in the same way but do not enter
 * the score. Findings come last, because they are drawn from the finished verdict.
 */
#include "grading/Statistics.h"
#include "grading/steps/Steps.h"
#include "grading/steps/tone/ToneFindings.h"
#include "grading/steps/tone/ToneSpectrum.h"

namespace grading
{
namespace
{
constexpr std::array<float, region::count> bandWeight { 0.0f, 0.6f, 1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.5f };
constexpr float leanBodyWeight = 0.45f; // too little body matters less than too much

constexpr float edgePenalty = 1.5f; // at the edge of the hits' band
constexpr float penaltyPerSigma = 3.0f;
constexpr float penaltyPerSquareSigma = 1.5f;
constexpr float largestOutsidePenalty = 30.0f;
constexpr float smallestSigmaDb = 1.8f;
constexpr float largestSigmaDb = 3.5f;
constexpr float smallestHalfWidthDb = 0.5f;

bool canJudge (const EqCurves& hits)
{
    return hits.n >= 1 && coversRegions (hits.curve_db) && coversRegions (hits.dev_p10) && coversRegions (hits.dev_p90)
           && coversRegions (hits.dev_std);
}

/** How the levels differ from the lane's curve, once the core bands of the two are lined up. */
template <std::size_t size>
std::array<float, size> deviationFrom (const std::vector<float>& curve, std::array<float, size> levels,
                                       const std::vector<int>& coreBands)
{
    // The curve must have at least as many entries as the levels; computeTone checks this before
    // both calls.
    for (std::size_t band = 0; band < size; ++band)
        levels[band] -= curve[band];

    // Taking off the median removes an offset shared by the core bands: with core deviations of 2,
    // 3 and 7 dB, the last one counts as 4. It is found before clamping, which would distort it.
    const auto core = statistics::webMedian (valuesAt (levels, coreBands));

    for (auto& level : levels)
        level = std::isfinite (level)
                    ? std::clamp (level - core, -EqCurves::largestDeviationDb, EqCurves::largestDeviationDb)
                    : statistics::notMeasured;

    return levels;
}

float penaltyOutside (float distanceDb, float sigmaDb)
{
    // With a sigma of 2 dB, a distance of 2 dB gives z = 1 and a penalty of 1.5 + 4.5 = 6. The cap
    // takes hold at about 3.6 sigma.
    const auto z = distanceDb / std::clamp (sigmaDb, smallestSigmaDb, largestSigmaDb);
    return edgePenalty + std::min (penaltyPerSquareSigma * z * z + penaltyPerSigma * z, largestOutsidePenalty);
}

float penaltyInside (float deviationDb, float low, float high)
{
    // Zero in the middle of the band and edgePenalty at its edges, where penaltyOutside takes
    // over: in a band from -2 to 4, a deviation of 4 gives 3 / 3 = 1. The least half width avoids
    // dividing by zero.
    const auto offCentre = (deviationDb - (low + high) / 2.0f) / std::max ((high - low) / 2.0f, smallestHalfWidthDb);
    return edgePenalty * offCentre * offCentre;
}

void scoreRegions (LaneVerdict& verdict, const EqCurves& hits)
{
    auto penalty = 0.0f;

    for (auto index = region::body; index < region::count; ++index)
    {
        const auto deviation = verdict.regionRelDb[index];
        const auto low = hits.dev_p10[index];
        const auto high = hits.dev_p90[index];
        // Positive only outside the band; within it, this is zero or negative.
        const auto distance = deviation < low ? low - deviation : deviation - high;
        const auto inside = distance <= 0.0f;
        const auto weight = index == region::body && deviation < 0.0f ? leanBodyWeight : bandWeight[index];

        verdict.regionInWindow[index] = inside ? Judgement::inside : Judgement::outside;
        penalty +=
            weight * (inside ? penaltyInside (deviation, low, high) : penaltyOutside (distance, hits.dev_std[index]));
    }

    // The weighted penalties can add up to more than 100, hence the floor.
    verdict.toneScore = std::max (statistics::roundHalfUp (100.0f - penalty), 0.0f);
}
} // namespace

void computeTone (LaneVerdict& verdict, const Pass& pass)
{
    // Filled before the early return, so that a take that cannot be judged carries no marks from
    // here.
    verdict.regionInWindow.fill (Judgement::notJudged);
    verdict.thirdRelDb.fill (statistics::notMeasured);

    const auto& eq = *pass.references.eq;
    const auto& hits = eq.forLane (pass.references.laneKey);
    const auto spectrum = ToneSpectrum::measure (pass.window, pass.format);

    if (! spectrum || ! canJudge (hits.bands))
        return;

    verdict.regionRelDb = deviationFrom (hits.bands.curve_db, spectrum->regionDb, eq.core_bands);
    scoreRegions (verdict, hits.bands);
    verdict.toneValid = true;

    // Without usable thirds the tone remains valid, and the thirds stay unmeasured.
    if (hits.thirds.n >= 1 && hits.thirds.curve_db.size() >= verdict.thirdRelDb.size())
        verdict.thirdRelDb =
            deviationFrom (hits.thirds.curve_db, spectrum->thirdsRelativeTo (eq.third_ref), eq.third_core);

    verdict.toneFindings = findToneProblems (verdict, pass.references);
}
} // namespace grading
