/*
 * Finds the moments worth listening to again, P-pops and clipped passages, and lists them by time.
 * PopFinder joins the frames' sub-block levels into three parallel tracks, scans them for runs in
 * which the low band dominates, and keeps the runs that look like a pop before a word. markPops
 * then walks the frames alongside the pops to turn track positions into seconds. Clipped passages
 * are marked only when the clipping percentage already in the verdict is high enough, so
 * checkClipping must have run before.
 */
#include "grading/Statistics.h"
#include "grading/steps/recording/Clipping.h"
#include "grading/steps/Steps.h"
#include "grading/steps/Tracks.h"

namespace grading
{
namespace
{
using Event = LaneVerdict::CoachEvent;

// In sub-blocks
constexpr std::size_t minimumTrack = 201;
constexpr std::size_t longestPop = 30;
constexpr std::size_t singingFollowsWithin = 20;
constexpr std::size_t wordLength = 30;
// The pause is measured from 14 up to 4 sub-blocks before the thump. The last 4 are left out, so
// that the onset of the thump does not count as part of the pause.
constexpr std::size_t pauseStartsBefore = 14;
constexpr std::size_t pauseEndsBefore = 4;

constexpr float singingWithinDb = 35.0f;
constexpr float pauseBelowWordDb = 8.0f;

// Where the low band must be for a thump to last, and at its peak for it to be a pop.
constexpr float thumpBelowBodyDb = 20.0f;
constexpr float thumpBelowLevelDb = 8.0f;
constexpr float popBelowBodyDb = 5.0f;
constexpr float popBelowLevelDb = 4.0f;
constexpr float popAboveBoxDb = 12.0f;
constexpr float quietestPopDb = -50.0f;

struct Pop
{
    // An index into the joined tracks, not into a frame.
    std::size_t start;
    // The low band at the pop's peak, relative to the body level of the singing.
    float levelDb;
};

// The borrowed list has room for every level, the most that can pass the gate. The median must be
// taken before the storage goes back to the pool at the end of the function.
float medianAbove (float gateDb, std::span<const float> levels, ScratchPool<float>& pool)
{
    auto storage = pool.borrow();
    const auto room = storage.roomFor (levels.size());
    const auto end = std::ranges::copy_if (levels, room.begin(), [gateDb] (float db) { return db > gateDb; }).out;
    return statistics::median ({ room.begin(), end });
}

/** A P-pop is a short thump, all below 100 Hz, that comes out of a pause and leads into a word. */
class PopFinder
{
public:
    // A track whose loudest sub-block is at -10 dB counts as singing above -45 dB, and the body
    // level is the median of the sub-blocks above that.
    explicit PopFinder (const Pass& pass)
        : level (subBlocks (pass, &FrameStats::subMonoDb)),
          low (subBlocks (pass, &FrameStats::subLowDb)),
          box (subBlocks (pass, &FrameStats::subBoxDb)),
          singingDb (loudestOf (level.entries()) - singingWithinDb),
          bodyDb (medianAbove (singingDb, level.entries(), pass.scratch.lists))
    {
    }

    std::vector<Pop> find() const
    {
        std::vector<Pop> pops;

        if (level.size() < minimumTrack)
            return pops;

        // The sub-block at end is known not to thump, or lies past the track, so the next scan can
        // start one beyond it.
        for (std::size_t start = 0, end = 0; start < level.size(); start = end + 1)
        {
            for (end = start; end < level.size() && isThumping (end);)
                ++end;

            if (end == start)
                continue;

            const auto peak = peakOf (start, end);

            // A whole word must fit after the peak, or comesOutOfPause would read past the track.
            // Later thumps peak later still, so none of them could fit either and the scan can
            // stop.
            if (peak + wordLength > level.size())
                break;

            if (end - start <= longestPop && isPopPeak (peak) && leadsIntoSinging (start, end)
                && comesOutOfPause (start, peak))
                pops.push_back ({ start, low[peak] - bodyDb });
        }

        return pops;
    }

private:
    static LentList<float> subBlocks (const Pass& pass, decltype (&FrameStats::subMonoDb) list)
    {
        return gatherTrack (pass.window, list, &FrameStats::subBlockCount, pass.scratch.lists);
    }

    // With the body at -20 dB and the full level at -25 dB, the low band must be above -33 dB; the
    // other limit, -40 dB, matters when the full level is lower.
    bool isThumping (std::size_t at) const
    {
        return low[at] > level[at] - thumpBelowLevelDb && low[at] >= bodyDb - thumpBelowBodyDb;
    }

    /** Where the low band is both loudest and most alone. */
    std::size_t peakOf (std::size_t start, std::size_t end) const
    {
        // Each dB by which the full level exceeds the low band counts against it. A low band of
        // -20 dB under a level of -16 dB weighs -24, and loses to -21 dB with nothing above it. On
        // a tie the earlier sub-block stays the peak.
        const auto weight = [this] (std::size_t at) { return low[at] - std::max (level[at] - low[at], 0.0f); };
        auto peak = start;

        for (auto at = start + 1; at < end; ++at)
            if (weight (at) > weight (peak))
                peak = at;

        return peak;
    }

    // With the body at -20 dB, a peak of -22 dB passes if the box band is at -34 dB or lower and
    // the full level at -18 dB or lower. The absolute floor rules out thumps in takes that are
    // very quiet throughout.
    bool isPopPeak (std::size_t at) const
    {
        return low[at] - bodyDb >= -popBelowBodyDb && low[at] - box[at] >= popAboveBoxDb
               && low[at] - level[at] >= -popBelowLevelDb && low[at] >= quietestPopDb;
    }

    bool leadsIntoSinging (std::size_t start, std::size_t end) const
    {
        // For a thump from 100 up to 110, this looks at sub-blocks 100 to 128, or fewer at the end
        // of the track.
        const auto reach = std::min (end - 1 + singingFollowsWithin, level.size());
        return loudestOf (level.entries().subspan (start, reach - start)) > singingDb;
    }

    bool comesOutOfPause (std::size_t start, std::size_t peak) const
    {
        // There is nothing before the thump to measure, so the start of the track counts as a
        // pause. Beyond this point the range below holds at least one sub-block.
        if (start <= pauseEndsBefore)
            return true;

        // For a start at 100 this averages sub-blocks 86 to 95; for a start at 10 it averages 0 to
        // 5.
        const auto pauseDb = meanLevelDb (start - std::min (start, pauseStartsBefore), start - pauseEndsBefore);
        return pauseDb <= meanLevelDb (peak, peak + wordLength) - pauseBelowWordDb;
    }

    // Averages power rather than decibels, so loud sub-blocks dominate. The range must not be
    // empty.
    double meanLevelDb (std::size_t start, std::size_t end) const
    {
        auto power = 0.0;

        for (auto at = start; at < end; ++at)
            power += statistics::powerOfDecibels (level[at]);

        return statistics::decibelsOfPower (power / (double) (end - start));
    }

    // The order of these members matters: singingDb is computed from level, and bodyDb from both.
    const LentList<float> level, low, box;
    const float singingDb, bodyDb;
};

void markPops (LaneVerdict& verdict, const Pass& pass)
{
    // The window must hold at least one frame, as the first is read before the search.
    auto frame = pass.window.begin();
    std::size_t frameEnd = frame->subBlockCount;

    for (const auto& pop : PopFinder (pass).find())
    {
        // frameEnd is the track position just past the current frame's sub-blocks. The pops come
        // in rising order, so the walk never has to go back.
        while (frameEnd <= pop.start)
            frameEnd += (++frame)->subBlockCount;

        // Counts back from the frame's end: a pop 3 sub-blocks before frameEnd lies 3 nominal
        // sub-block lengths before the time at which the frame ends.
        const auto seconds = (frame->frameIndex + 1) * FrameStats::seconds
                             - (double) (frameEnd - pop.start) * FrameFormat::nominalSubBlockSeconds;
        verdict.coachEvents.push_back ({ Event::Kind::pop, seconds, pop.levelDb });
        ++verdict.popCount;
    }
}

void markClippedPassages (LaneVerdict& verdict, const FrameWindow& window)
{
    const ClipCeiling ceiling (window);
    auto inPassage = false;

    for (const auto& frame : window)
    {
        const auto clipped = ceiling.clippedSamplesOf (frame) > 0;

        // Only the first frame of a run makes an event, placed at its middle. If frames 4, 5, 6
        // and 9 of consecutive ones are clipped, the events are at 4.5 and 9.5 frame lengths.
        if (clipped && ! inPassage)
        {
            verdict.coachEvents.push_back ({ Event::Kind::clipMarker, (frame.frameIndex + 0.5) * FrameStats::seconds });
            ++verdict.clipMarkerCount;
        }

        inPassage = clipped;
    }
}
} // namespace

void computeCoach (LaneVerdict& verdict, const Pass& pass)
{
    markPops (verdict, pass);

    if (verdict.clipPercent > ClipCeiling::toleratedPercent)
        markClippedPassages (verdict, pass.window);

    // The pops were all added before the clipped passages, so the two kinds still have to be
    // merged by time.
    std::ranges::sort (verdict.coachEvents, {}, &Event::seconds);
}
} // namespace grading
