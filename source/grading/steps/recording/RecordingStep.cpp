#include "grading/Statistics.h"
#include "grading/steps/recording/RecordingChecks.h"
#include "grading/steps/recording/SignalAndNoise.h"
#include "grading/steps/Steps.h"

namespace grading
{
namespace
{
constexpr std::size_t minimumFrames = 30;
constexpr float assumedSnrDb = 60.0f; // a take without audible noise in its pauses

/** Faults overlap in what they spoil, so each further one counts for less. */
constexpr std::array weightByRank { 1.0f, 0.85f, 0.7f, 0.55f };

/** The findings must be in order, largest penalty first. */
float recordingScoreOf (const LaneVerdict& verdict)
{
    auto score = scoreOfSnr (verdict.snrDb);
    std::size_t rank = 0;

    for (const auto& found : verdict.recordingFindings)
        if (found.kind != finding::roomNoise) // the score has started from the noise
            score -= found.penalty * weightByRank[std::min (rank++, weightByRank.size() - 1)];

    return std::max (statistics::roundHalfUp (score), 0.0f);
}
} // namespace

void computeRecording (LaneVerdict& verdict, const Pass& pass)
{
    if (pass.window.size() < minimumFrames || ! verdict.signalPresent)
        return;

    const auto levels = measureSignalAndNoise (pass);

    if (! levels)
        return;

    verdict.signalDb = levels->signalDb;
    verdict.averageLevelDb = levels->signalDb;
    verdict.noiseMeasured = levels->noiseFloorDb.has_value();
    verdict.noiseFloorDb = levels->noiseFloorDb.value_or (levels->signalDb - assumedSnrDb);
    verdict.snrDb = verdict.signalDb - verdict.noiseFloorDb;

    checkClipping (verdict, pass);
    checkNoise (verdict);
    checkHum (verdict, pass);
    checkGain (verdict, pass);
    checkMicrophone (verdict, pass);
    checkRoom (verdict, pass);

    std::ranges::stable_sort (verdict.recordingFindings, std::greater<>(), &Finding::penalty);
    verdict.recordingScore = recordingScoreOf (verdict);
    verdict.recordingValid = true;
}
} // namespace grading
