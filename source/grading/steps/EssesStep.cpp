/*
 * Finds the esses in the sung parts of the window and measures how far they stand out from the
 * singer's usual sound. SliceTrack joins the short spectra of the frames and marks the sung
 * stretches, Voice takes medians over those, and findEsses uses both to group hissing slices into
 * events. The displayed series is cut from the end of the same track, and fillSeries must run
 * before measureEsses, which places the events by the length of that series. The track borrows its
 * memory from the scratch pools and holds it until computeEsses returns.
 */
#include "grading/Statistics.h"
#include "grading/steps/Steps.h"
#include "grading/steps/Tracks.h"

namespace grading
{
namespace
{
constexpr std::size_t minimumSlices = 50;
constexpr int minimumEsses = 10;

constexpr double seriesSeconds = 10.0;
constexpr double shortestEssSeconds = 4 * FrameFormat::nominalEssSliceSeconds;
constexpr double longestGapSeconds = 5 * FrameFormat::nominalEssSliceSeconds; // within one ess

constexpr float standsOutDb = 10.0f;
constexpr float audibleWithinDb = 20.0f;

/** The slices from start up to, but not including, end. */
struct Stretch
{
    std::size_t start, end;
};

std::size_t slicesIn (double seconds, const FrameFormat& format)
{
    // Lengths follow the real slice duration: with slices twice as long as nominal, four nominal
    // slices become two. The result is at least 1, so a gap or a minimum length cannot vanish.
    return (std::size_t) std::max (statistics::roundedInt (seconds / format.essSliceSeconds), 1);
}

/** The short spectra of the window, and which of them were sung. */
class SliceTrack
{
public:
    explicit SliceTrack (const Pass& pass)
        : all (gatherTrack (pass.window, &FrameStats::essSlices, &FrameStats::essCount, pass.scratch.essSlices)),
          valueStorage (pass.scratch.lists.borrow())
    {
        std::size_t start = 0;

        for (const auto& frame : pass.window)
        {
            const auto end = start + frame.essCount;

            if (pass.activity.passes (frame))
            {
                // Sung frames in a row share one stretch. With ten slices in each frame, the
                // pattern sung, sung, silent, sung gives 0 to 20 and 30 to 40. The positions count
                // the silent slices too, so they index the whole track.
                if (sung.empty() || sung.back().end != start)
                    sung.push_back ({ start, start });

                sung.back().end = end;
                sungCount += frame.essCount;
            }

            start = end;
        }
    }

    /** One value for each sung slice, valid until the next call. */
    template <typename ValueOf>
    std::span<float> sungValues (ValueOf valueOf) const
    {
        // The count is the summed length of the stretches, so the loop fills this room exactly.
        const auto values = valueStorage.roomFor (sungCount);
        auto next = values.begin();

        for (const auto& stretch : sung)
            next = std::ranges::transform (slicesOf (stretch), next, valueOf).out;

        return values;
    }

    std::span<const EssSlice> slicesOf (Stretch stretch) const
    {
        return all.entries().subspan (stretch.start, stretch.end - stretch.start);
    }

    const LentList<EssSlice> all;
    std::vector<Stretch> sung;
    std::size_t sungCount = 0;

private:
    // Mutable because sungValues is const for its callers but refills this list each time.
    mutable ScratchLoan<float> valueStorage;
};

/** How this singer usually sounds, and so what counts as hissing. */
struct Voice
{
    // The three medians share one list, so each is finished before the next call to sungValues
    // overwrites it.
    explicit Voice (const SliceTrack& track)
        : bodyDb (statistics::median (track.sungValues ([] (const EssSlice& s) { return s.totalDb; }))),
          essDb (statistics::median (track.sungValues ([] (const EssSlice& s) { return s.essDb; }))),
          tiltDb (statistics::median (track.sungValues ([] (const EssSlice& s) { return s.essDb - s.bodyDb; })))
    {
    }

    bool isHissing (const EssSlice& slice) const
    {
        // The slice must lean towards the ess band, both outright and by 10 dB more than usual,
        // and be loud enough to hear. For a voice with a body of -20, an ess level of -45 and a
        // tilt of -22, a slice passes when its ess band is above its body band and above -35 dB.
        return slice.essDb - slice.bodyDb > std::max (0.0f, tiltDb + standsOutDb)
               && slice.essDb > std::max (essDb + standsOutDb, bodyDb - audibleWithinDb);
    }

    // Here bodyDb is the median of the slices' totalDb, not of their own bodyDb. The body band
    // enters only through tiltDb, the median of the ess band less the body band.
    const float bodyDb, essDb, tiltDb;
};

/** The level of the ess band between the esses. */
float typicalEssDb (const SliceTrack& track, const Voice& voice, ScratchPool<float>& pool)
{
    // The track still holds its own list from this pool, so this loan is a different one and the
    // two cannot overwrite each other.
    auto storage = pool.borrow();
    const auto levels = storage.roomFor (track.sungCount);
    std::size_t count = 0;

    for (const auto& stretch : track.sung)
        for (const auto& slice : track.slicesOf (stretch))
            if (! voice.isHissing (slice))
                levels[count++] = slice.essDb;

    // With fewer than 50 slices left between the esses, the median over all sung slices stands in.
    return count >= minimumSlices ? statistics::median (levels.first (count)) : voice.essDb;
}

std::vector<Stretch> findEsses (const SliceTrack& track, const Voice& voice, const FrameFormat& format)
{
    const auto longestGap = slicesIn (longestGapSeconds, format);
    const auto shortest = slicesIn (shortestEssSeconds, format);
    std::vector<Stretch> esses;

    for (const auto& stretch : track.sung)
    {
        for (auto at = stretch.start; at < stretch.end; ++at)
        {
            if (! voice.isHissing (track.all[at]))
                continue;

            // With a longest gap of 5, an ess that ends at 10 takes in a hissing slice at 14, but
            // one at 15 starts a new ess. The last ess carries over from one stretch to the next,
            // so it can also bridge a short silence.
            if (esses.empty() || at >= esses.back().end + longestGap)
                esses.push_back ({ at, at });

            esses.back().end = at + 1;
        }
    }

    // Lengths are final only now. They include the bridged slices, so hissing at 20 and 23 alone
    // makes an ess of four.
    std::erase_if (esses, [shortest] (Stretch ess) { return ess.end - ess.start < shortest; });
    return esses;
}

void fillSeries (LaneVerdict& verdict, const Pass& pass, const SliceTrack& track, float bodyDb)
{
    // Takes its length from essTimes, which must therefore be filled first.
    const auto shown = track.all.entries().last (verdict.essTimes.size());
    // Counted from the first slice ever, evicted ones included: with 1000 evicted, 600 in the
    // track and 200 shown, the series starts at 1400.
    verdict.essSeriesStart = (double) pass.window.evictedEssSlices + (double) (track.all.size() - shown.size());
    verdict.essSubBlockSeconds = pass.format.essSliceSeconds;
    verdict.essSeries.reserve (shown.size());
    verdict.essTotalSeries.reserve (shown.size());

    for (const auto& slice : shown)
    {
        verdict.essSeries.push_back (slice.essDb - bodyDb);
        verdict.essTotalSeries.push_back (slice.totalDb - bodyDb);
    }
}

void measureEsses (LaneVerdict& verdict, const Pass& pass, const SliceTrack& track, const Voice& voice,
                   const std::vector<Stretch>& esses)
{
    const auto typicalDb = typicalEssDb (track, voice, pass.scratch.lists);
    const auto typicalHits = pass.hitWindow (metricKeys::essProminenceP50);
    const auto loudestHits = pass.hitWindow (metricKeys::essProminenceP90);
    const auto seriesStart = (int) (track.all.size() - verdict.essSeries.size());
    std::vector<float> prominences, levels, centres;

    for (const auto& ess : esses)
    {
        const auto slices = track.slicesOf (ess);
        const auto peak = std::ranges::max_element (slices, {}, &EssSlice::essDb);
        // Signed, because an ess can begin before the displayed series. With 600 slices and 200
        // shown the series starts at 400, so an ess from 395 to 405 starts at -5 and ends at 4.
        const auto start = (int) ess.start - seriesStart;
        const auto last = start + (int) slices.size() - 1;

        // Prominence compares the loudest whole slice with the singer's body level; the level
        // below compares only the ess band with its usual value between esses.
        prominences.push_back (std::ranges::max (slices, {}, &EssSlice::totalDb).totalDb - voice.bodyDb);
        levels.push_back (peak->essDb - typicalDb);
        centres.push_back (peak->centroidHz);

        // An ess that ended before the series is not listed as an event, but its values still
        // count in the medians and percentiles.
        if (last >= 0)
            verdict.essEvents.push_back ({ start, last, start + (int) (peak - slices.begin()), prominences.back(),
                                           levels.back(), centres.back(),
                                           typicalHits && typicalHits->contains (prominences.back()) });
    }

    verdict.essLevelP50Db = statistics::median (levels);
    verdict.essLevelP90Db = statistics::interpolatedPercentile (levels, 90.0f);
    verdict.prominenceP50Db = statistics::median (prominences);
    verdict.prominenceP90Db = statistics::interpolatedPercentile (prominences, 90.0f);
    verdict.essCentreHz = statistics::median (centres);
    verdict.prominenceP50InWindow = typicalHits && typicalHits->contains (verdict.prominenceP50Db);
    // Judged on one side only: the strongest esses are flagged when they exceed the hits, not when
    // they fall short.
    verdict.prominenceP90Above = loudestHits && verdict.prominenceP90Db > loudestHits->high;
}
} // namespace

void computeEsses (LaneVerdict& verdict, const Pass& pass)
{
    const SliceTrack track (pass);
    const auto shown = std::min (track.all.size(), slicesIn (seriesSeconds, pass.format));
    // Set even when too little was sung to go on, in which case the series stay unfilled.
    verdict.essTimes = timesAtEndOfTrack (pass.window, &FrameStats::essCount, shown);

    if (track.sungCount < minimumSlices)
        return;

    const Voice voice (track);
    const auto esses = findEsses (track, voice, pass.format);
    fillSeries (verdict, pass, track, voice.bodyDb);

    verdict.essCount = (int) esses.size();
    // The measurements below are made from a single ess upwards, so they can be filled while this
    // is false.
    verdict.essesValid = verdict.essCount >= minimumEsses;
    verdict.essActiveSeconds = (float) ((double) track.sungCount * pass.format.essSliceSeconds);
    // The check for 50 sung slices above keeps this from dividing by zero.
    verdict.essRatePerSecond = (float) verdict.essCount / verdict.essActiveSeconds;

    if (! esses.empty())
        measureEsses (verdict, pass, track, voice, esses);
}
} // namespace grading
