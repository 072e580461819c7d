/*
 * Measures the crest factor of a take, the distance from its near-peak sample level down to its
 * mean level, and grades it against that of the hits. Frames that pass a CrestGate feed both
 * levels: the mean comes from their powers, the near-peak from their summed histograms. The grade
 * adds a score, a percentile, a window flag and at most one finding to the shared verdict. With
 * too few gated frames the step ends after the peak, the signal flag and the active time, and
 * crestValid is not set.
 */
#include "grading/NumberText.h"
#include "grading/Statistics.h"
#include "grading/steps/FindingParts.h"
#include "grading/steps/Steps.h"

namespace grading
{
namespace
{
constexpr std::size_t minimumFrames = 20;
constexpr std::size_t recentFrames = 300;
constexpr std::size_t minimumRecentFrames = 100;

constexpr double highLevelFraction = 0.999; // a peak that one stray sample cannot move
constexpr float crestOffsetDb = 4.016f;     // from that level to the scale of the hits' crest factors

constexpr float findingBeyondDb = 2.0f;
constexpr float majorBeyondDb = 3.5f;
constexpr float fullySquashedAfterDb = 5.0f; // beyond where the finding starts
constexpr float fullyDynamicAfterDb = 6.0f;

constexpr float allowanceDb = 1.0f;
constexpr float penaltyAtAllowance = 3.0f;
constexpr float penaltyPerDb = 7.0f; // beyond the allowance
constexpr float penaltyPerSquareDb = 1.3f;
constexpr float lowestScore = 20.0f;

// A raw take has yet to be compressed, so it may be this much more dynamic.
constexpr float rawFindingBeyondDb = 5.0f;
constexpr float rawMajorBeyondDb = 8.0f;
constexpr float rawAllowanceDb = 4.0f;

using Frames = std::vector<const WindowFrame*>;

// Returns pointers to the frames themselves, so the window must outlive the result. The gate is
// built from the very range it filters, which means the recent frames are judged by a gate of
// their own and not by that of the whole window.
template <typename Range>
Frames gatedFrames (const Range& frames)
{
    const CrestGate gate (frames);
    Frames gated;
    gated.reserve (frames.size());

    for (const auto& frame : frames)
        if (gate.passes (frame))
            gated.push_back (&frame);

    return gated;
}

float meanLevelDb (const Frames& frames)
{
    // Power is averaged before the logarithm, so loud frames weigh more than they would in a mean
    // of decibels. The list must not be empty, or this divides zero by zero; computeCrest checks
    // the count before each use.
    auto power = 0.0;

    for (const auto* frame : frames)
        power += frame->rmsPower;

    return (float) (10.0 * std::log10 (power / (double) frames.size()));
}

std::int64_t samplesIn (const Frames& frames)
{
    std::int64_t total = 0;

    for (const auto* frame : frames)
        total += frame->histogramTotal;

    return total;
}

float levelOfBin (int bin)
{
    // A bin stands for the level at its middle, except the last one, which stands for full scale.
    const auto fullScale = bin == FrameStats::numHistogramBins - 1;
    return fullScale ? 0.0f : ((float) bin + 0.5f) * FrameStats::histogramStepDb + FrameStats::histogramFloorDb;
}

/** The 99.9th percentile of the sample levels. Only the top of the histograms matters to it, so they are summed from
    there down, a few bins at a time, and no further than needed.
*/
float highLevelDb (const Frames& frames)
{
    constexpr int binsAtATime = 32;
    const auto total = samplesIn (frames);

    // Also guards the search for the highest bin below, which needs at least one frame.
    if (total < 2)
        return 0.0f;

    // How many samples may lie above the wanted one. With 10,001 samples, 10,000 - 9,990 leaves
    // 10, so the answer is the bin that holds the eleventh loudest.
    auto louderSamples = total - 1 - (std::int64_t) ((double) (total - 1) * highLevelFraction);
    const auto highestBin = std::ranges::max (frames, {}, &WindowFrame::highestBin)->highestBin;

    for (auto top = highestBin; top >= 0; top -= binsAtATime)
    {
        // Near the bottom this stops at 0 and the counts then reach past top, into bins already
        // dealt with. The loop below starts at top, so those are not subtracted twice.
        const auto bottom = std::max (top - binsAtATime + 1, 0);
        std::array<int, binsAtATime> counts {};

        for (const auto* frame : frames)
            if (frame->highestBin >= bottom)
                std::transform (counts.begin(), counts.end(), frame->levelHistogram.begin() + bottom, counts.begin(),
                                std::plus<>());

        // The wanted sample is in the bin that takes the remainder below zero. With 10 to skip and
        // counts of 4, 5 and 3 from the top, the remainder goes 6, 1, -2, so the third bin is the
        // answer.
        for (auto bin = top; bin >= bottom; --bin)
            if ((louderSamples -= counts[(std::size_t) (bin - bottom)]) < 0)
                return levelOfBin (bin);
    }

    return 0.0f;
}

float crestOf (const Frames& frames)
{
    return highLevelDb (frames) - meanLevelDb (frames) + crestOffsetDb;
}

float scoreOfDeviation (float deviationDb, bool rawMode)
{
    // Raw mode widens the allowance only on the dynamic side; a raw take that is too squashed is
    // scored like any other.
    const auto allowance = rawMode && deviationDb > 0.0f ? rawAllowanceDb : allowanceDb;
    const auto excess = std::max (std::abs (deviationDb) - allowance, 0.0f);
    // Inside the allowance the penalty grows with the square of the distance, up to 3 points, and
    // the other two terms take over from there without a jump. With an allowance of 1 dB, 0.5 dB
    // off costs 0.75 points and scores 99, while 3 dB off costs 3 + 14 + 5.2 and scores 78.
    const auto nearness = std::min (std::abs (deviationDb) / allowance, 1.0f);
    const auto penalty =
        penaltyAtAllowance * nearness * nearness + penaltyPerDb * excess + penaltyPerSquareDb * excess * excess;
    return std::max (statistics::roundHalfUp (100.0f - penalty), lowestScore);
}

std::optional<Finding> crestFinding (float crestDb, const Pass& pass)
{
    const auto& hits = *pass.references.crest;
    const auto deviation = crestDb - hits.median;
    const auto size = std::abs (deviation);

    const auto tenths = [] (float value) { return numbers::fixed (value, 1); };
    const auto opening = "Crest factor " + tenths (crestDb) + " dB";
    const auto range = " (" + tenths (hits.p25) + "-" + tenths (hits.p75) + " dB). ";
    const auto lane = hitVocalsOf (laneKeys::genreOf (pass.references.laneKey));

    const auto found = [size] (float fullSeverityDb, float majorDb, const juce::String& message)
    {
        // A squashed take that is 4.5 dB off has gone (4.5 - 2) / 5, or half of the way, which
        // gives a severity of 65. It is also major, being more than 3.5 dB off.
        const auto severity = severityOfShare ((size - findingBeyondDb) / fullSeverityDb);
        return Finding { finding::dynamics, severity, size > majorDb, 0.0f, message };
    };

    if (deviation < -findingBeyondDb)
        return found (fullySquashedAfterDb, majorBeyondDb,
                      opening + " - " + lane + " sit at " + tenths (hits.median) + range + "This is about "
                          + tenths (size)
                          + " dB more squashed than the hits: ease off the compressor or limiter, or raise the "
                            "threshold.");

    // A raw take that is between 2 and 5 dB too dynamic gets no finding: this test does not reach
    // it, and the next one leaves raw takes out.
    if (pass.rawMode && deviation > rawFindingBeyondDb)
        return found (fullyDynamicAfterDb, rawMajorBeyondDb,
                      opening + " - once it is compressed, aim for about " + tenths (hits.median) + " dB like " + lane
                          + range + "That is roughly " + tenths (size) + " dB of peak control to get there.");

    if (! pass.rawMode && deviation > findingBeyondDb)
        return found (fullyDynamicAfterDb, majorBeyondDb,
                      opening + " vs " + tenths (hits.median) + " for " + lane + range + "About " + tenths (size)
                          + " dB more dynamic than the hits: it needs more compression, ideally a second, slower "
                            "stage.");

    return std::nullopt;
}

void gradeCrest (LaneVerdict& verdict, const Pass& pass)
{
    const auto& hits = *pass.references.crest;
    const auto& stats = pass.references.stats (metricKeys::crest);
    const auto deviation = verdict.crestDb - hits.median;

    // Without valid statistics for this metric the window is built from the crest reference
    // itself: with a deviation of 2 dB among the hits and a tolerance of 1.5, up to 3 dB from the
    // median counts as inside.
    verdict.crestInWindow =
        stats.valid ? pass.inWindow (stats, verdict.crestDb) : std::abs (deviation) <= pass.tolerance * hits.std;
    verdict.crestPercentile =
        statistics::percentileRank (verdict.crestDb, hits.p10, hits.p25, hits.median, hits.p75, hits.p90);
    verdict.dynamicsScore = scoreOfDeviation (deviation, pass.rawMode);

    if (const auto found = crestFinding (verdict.crestDb, pass))
        verdict.dynamicsFindings.push_back (*found);
}
} // namespace

void computeCrest (LaneVerdict& verdict, const Pass& pass)
{
    // Taken over the whole window without the gate, unlike the two levels behind the crest factor.
    verdict.peakDb = largest (pass.window, &WindowFrame::peakDb, FrameStats::silenceDb);
    verdict.signalPresent = CrestGate (pass.window).signalPresent();

    const auto frames = gatedFrames (pass.window);
    verdict.activeSeconds = (float) ((double) frames.size() * FrameStats::seconds);

    if (frames.size() < minimumFrames)
        return;

    verdict.vocalRmsDb = meanLevelDb (frames);
    verdict.crestDb = crestOf (frames);
    verdict.crestValid = true;

    // The recent crest is only stored, while the score and the finding rest on the whole window.
    // It needs two samples because highLevelDb otherwise answers 0.0, which would pass for a real
    // level.
    if (const auto recent = gatedFrames (pass.window.last (recentFrames));
        recent.size() >= minimumRecentFrames && samplesIn (recent) >= 2)
    {
        verdict.recentCrestDb = crestOf (recent);
        verdict.recentCrestValid = true;
    }

    gradeCrest (verdict, pass);
}
} // namespace grading
