/*
 * Measures how loud the vocal is, how it sits against the beat and how much its loudness moves.
 * One walk through the window gathers three averages from the active frames, two of them only
 * where there is a beat, so that vocal and beat are compared over the same moments. Beat presence
 * and the sidechain state are stored in any case, while the rest needs enough active frames, and
 * the comparison also enough of them with a beat.
 */
#include "grading/Statistics.h"
#include "grading/steps/Steps.h"
#include "grading/steps/Tracks.h"

namespace grading
{
namespace
{
constexpr int minimumFrames = 30;
constexpr float minimumActiveFraction = 0.15f;
constexpr int minimumBeatFrames = 20;
constexpr std::size_t framesPerSecond = 10;

constexpr float smallestSigmaDb = 0.4f;

/** The loudness of some frames taken together. */
struct MeanLoudness
{
    void add (float kPower)
    {
        sum += kPower;
        ++frames;
    }

    // Must not be called before add, as the sum is then divided by zero frames. computeLevel
    // checks the counts first.
    float lufs() const { return statistics::loudnessOfPower (sum / frames); }

    double sum = 0.0;
    int frames = 0;
};

bool sitsWithTheHits (float vocalVsBeatDb, const Pass& pass)
{
    if (const auto& stats = pass.references.stats (metricKeys::levelVsBeat); stats.valid)
        return pass.inWindow (stats, vocalVsBeatDb);

    const auto& hits = *pass.references.vocalLevel;
    // The distance between the quartiles is turned into a standard deviation. The floor keeps hits
    // that nearly agree from shrinking the window to nothing: at a tolerance of 2 it reaches at
    // least 0.8 dB either way.
    const auto sigma = std::max ((hits.p75 - hits.p25) / WseStats::sigmasPerIqr, smallestSigmaDb);
    return std::abs (vocalVsBeatDb - hits.median) <= sigma * pass.tolerance;
}

void measureMovement (LaneVerdict& verdict, const Pass& pass)
{
    const auto powers = slidingPower (pass.window, framesPerSecond);
    auto power = powers.begin();
    std::vector<float> loudness;
    loudness.reserve (powers.size());

    for (const auto& frame : pass.window)
    {
        if (pass.activity.passes (frame))
            loudness.push_back (statistics::loudnessOfPower (*power));

        // Moves on for inactive frames too, because the powers run in step with the frames of the
        // window. Skipping it there would pair later frames with the wrong second.
        ++power;
    }

    verdict.movementP10Db = statistics::interpolatedPercentile (loudness, 10.0f);
    verdict.movementP90Db = statistics::interpolatedPercentile (loudness, 90.0f);
    verdict.movementDb = verdict.movementP90Db - verdict.movementP10Db;
    verdict.movementValid = true;

    if (const auto hits = pass.hitWindow (metricKeys::movement))
    {
        verdict.movementWindowKnown = true;
        verdict.movementInWindow = hits->contains (verdict.movementDb);
    }
}
} // namespace

void computeLevel (LaneVerdict& verdict, const Pass& pass)
{
    MeanLoudness vocal, vocalOverBeat, beatUnderVocal;
    int beatFrames = 0;

    for (const auto& frame : pass.window)
    {
        beatFrames += frame.hasBeat ? 1 : 0;

        if (! pass.activity.passes (frame))
            continue;

        vocal.add (frame.vocalKPower);

        if (frame.hasBeat)
        {
            vocalOverBeat.add (frame.vocalKPower);
            beatUnderVocal.add (frame.beatKPower);
        }
    }

    // Relies on the window having frames, as Pass promises.
    const auto& newest = pass.window.frames.back();
    verdict.sidechainState = newest.sidechainState;
    verdict.sidechainCorrelation = newest.sidechainCorrelation;
    // Counts frames with a beat whether or not the vocal is active, so a beat can be present while
    // the comparison below is not valid.
    verdict.beatPresent = beatFrames >= minimumBeatFrames;
    verdict.activeFraction = (float) vocal.frames / (float) pass.window.size();

    // Both limits matter: 60 active frames out of 600 are enough in number, but at a tenth of the
    // window they are too sparse.
    if (vocal.frames < minimumFrames || verdict.activeFraction < minimumActiveFraction)
        return;

    verdict.levelValid = true;
    verdict.vocalLoudness = vocal.lufs();

    if (vocalOverBeat.frames >= minimumFrames)
    {
        verdict.vsBeatValid = true;
        verdict.vocalVsBeatDb = vocalOverBeat.lufs() - beatUnderVocal.lufs();
        verdict.vsBeatInWindow = sitsWithTheHits (verdict.vocalVsBeatDb, pass);
    }

    // Needs no beat, so it runs even when the comparison above was left out.
    measureMovement (verdict, pass);
}
} // namespace grading
