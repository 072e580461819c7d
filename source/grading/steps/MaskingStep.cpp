/*
 * Measures how the vocal stands against the beat in each band and judges whether the bands that
 * carry the voice are covered. Usable frames are summed per band, turned into vocal-to-beat
 * ratios, and read against the take's own typical ratio, so that a vocal that is louder or quieter
 * overall does not count as masked. The shortfalls against the hits are weighted and added into
 * one deficit, from which the problem and mild flags follow.
 */
#include "grading/Statistics.h"
#include "grading/steps/Steps.h"

namespace grading
{
namespace
{
struct VoiceBand
{
    std::size_t index;
    float importance; ///< to making out the words
};

/** The octaves that carry the voice. The others are measured and shown, but never judged. */
constexpr std::array<VoiceBand, 5> voiceBands {
    { { 2, 0.06f }, { 3, 0.17f }, { 4, 0.24f }, { 5, 0.26f }, { 6, 0.21f } }
};

constexpr int minimumFrames = 30;
// Must not exceed minimumFrames: the recent sums are copied only when this count is reached, yet
// they are marked valid as soon as the minimum is met.
constexpr int recentFrames = 30;
constexpr double smallestPower = 1e-20;

constexpr float statusMarginDb = 0.5f;
constexpr float problemDeficit = 0.5f;
constexpr float mildDeficit = 0.2f;

using BandLevels = std::array<float, FrameStats::numBands>;

struct BandSums
{
    void add (const FrameStats& frame)
    {
        std::ranges::transform (vocal, frame.bandVocalPower, vocal.begin(), std::plus<>());
        std::ranges::transform (beat, frame.bandBeatPower, beat.begin(), std::plus<>());
        ++frames;
    }

    BandLevels vocalOverBeatDb() const
    {
        BandLevels levels {};

        // The ratio is taken of the sums, so loud frames weigh more. Both sides must exceed the
        // smallest power, which keeps zero out of the division and the logarithm.
        for (std::size_t band = 0; band < levels.size(); ++band)
            levels[band] = vocal[band] > smallestPower && beat[band] > smallestPower
                               ? (float) (10.0 * std::log10 (vocal[band] / beat[band]))
                               : statistics::notMeasured;

        return levels;
    }

    std::array<double, FrameStats::numBands> vocal {}, beat {};
    int frames = 0;
};

/** The mean of the voice bands without the highest and the lowest, if all were measured. */
std::optional<float> typicalBalanceDb (const BandLevels& levels)
{
    std::array<float, voiceBands.size()> sorted {};
    std::ranges::transform (voiceBands, sorted.begin(), [&] (const VoiceBand& band) { return levels[band.index]; });

    if (! std::ranges::all_of (sorted, [] (float level) { return std::isfinite (level); }))
        return std::nullopt;

    std::ranges::sort (sorted);
    // Dropping both ends keeps one masked band from pulling down the reference it is judged by:
    // -8, -2, 0, 5 and 9 give the mean of -2, 0 and 5, which is 1.
    return (float) statistics::mean (std::span (sorted).subspan (1, sorted.size() - 2));
}

BandStatus statusOf (float balanceDb, HitWindow hits)
{
    // With a lower limit of -3, a balance of -3.4 is still inside and one of -3.6 is under.
    if (balanceDb < hits.low - statusMarginDb)
        return BandStatus::under;

    return balanceDb > hits.high + statusMarginDb ? BandStatus::above : BandStatus::inside;
}

void judgeBands (LaneVerdict& verdict, const Pass& pass)
{
    auto worstDeficit = 0.0f;

    for (const auto& band : voiceBands)
    {
        const auto hits = pass.hitWindow (metricKeys::relativeMasking[band.index]);

        if (! hits)
            continue;

        const auto balanceDb = verdict.bandRelDb[band.index] - verdict.bandReferenceDb;
        // A band 2 dB below the hits with an importance of 0.24 adds 0.48, which alone is mild but
        // not yet a problem.
        const auto deficit = std::max (hits->low - balanceDb, 0.0f) * band.importance;
        verdict.bandStatus[band.index] = statusOf (balanceDb, *hits);
        verdict.maskingDeficit += deficit;

        // A shortfall within the status margin adds to the deficit but cannot make a band the
        // worst one. The flags below ask for a worst band, so many tiny shortfalls alone raise
        // neither.
        if (verdict.bandStatus[band.index] == BandStatus::under && deficit > worstDeficit)
        {
            worstDeficit = deficit;
            verdict.worstBand = (int) band.index;
        }
    }

    verdict.maskingProblem = verdict.worstBand >= 0 && verdict.maskingDeficit > problemDeficit;
    verdict.maskingMild = verdict.worstBand >= 0 && verdict.maskingDeficit > mildDeficit && ! verdict.maskingProblem;
}
} // namespace

void computeMasking (LaneVerdict& verdict, const Pass& pass)
{
    verdict.bandRelDb.fill (statistics::notMeasured);
    verdict.recentBandRelDb.fill (statistics::notMeasured);
    verdict.bandStatus.fill (BandStatus::notJudged);

    BandSums whole, recent;

    // Runs from the newest frame back, so that the first 30 usable frames are the most recent
    // ones.
    for (auto frame = pass.window.frames.rbegin(); frame != pass.window.frames.rend(); ++frame)
    {
        if (! (frame->bandsValid && frame->hasBeat && pass.activity.passes (*frame)))
            continue;

        whole.add (*frame);

        // True just once; the copy keeps the sums of that moment while whole goes on to take in
        // the older frames.
        if (whole.frames == recentFrames)
            recent = whole;
    }

    if (whole.frames < minimumFrames)
        return;

    verdict.bandRelDb = whole.vocalOverBeatDb();
    verdict.recentBandRelDb = recent.vocalOverBeatDb();
    verdict.recentBandValid = true;

    // Judging needs all five voice bands. Without them the measured levels stay in the verdict,
    // and no band gets a status.
    if (const auto typicalDb = typicalBalanceDb (verdict.bandRelDb))
    {
        verdict.bandReferenceDb = *typicalDb;
        verdict.maskingValid = true;
        judgeBands (verdict, pass);
    }
}
} // namespace grading
