/*
 * Fills the part of the verdict that describes the space around a voice: how much sound remains
 * after phrases stop, how fast it decays, and whether it repeats as a delay. The series for the
 * display are written first, even for a short take. With enough levels, a phrase track supplies
 * the endings, from which medians, a list for the display and one example curve are taken. The
 * delay search then works on the same levels, independently of the endings. Results travel through
 * the verdict, so the order of the calls matters.
 */
#include "grading/Statistics.h"
#include "grading/steps/space/DelayRepeat.h"
#include "grading/steps/space/PhraseTrack.h"
#include "grading/steps/Steps.h"

namespace grading
{
namespace
{
using Endings = std::vector<PhraseEnding>;

// In sub-blocks
constexpr std::size_t seriesLength = 2400;
// That is two seconds of 5 ms sub-blocks.
constexpr std::size_t minimumTrack = 400;
// Three seconds. An ending listed this way has a negative position in the series.
constexpr int listedBeforeSeries = 600; // the tail of such an ending may still show

constexpr std::size_t judgedTailMs = 100;
constexpr std::size_t minimumJudgedTails = 10; // fewer give an unsteady median
constexpr std::size_t minimumValues = 5;

void fillSeries (LaneVerdict& verdict, const Pass& pass, std::span<const float> levels)
{
    constexpr auto count = &FrameStats::subBlockCount;
    const auto shown = levels.last (std::min (levels.size(), seriesLength));

    const auto seriesOf = [&] (auto list)
    {
        return endOfTrack (pass.window, count, shown.size(),
                           [list] (const WindowFrame& frame, std::size_t entry) { return (frame.*list)[entry]; });
    };

    verdict.spaceLevelSeries.assign (shown.begin(), shown.end());
    verdict.spaceLeftSeries = seriesOf (&FrameStats::subLeftDb);
    verdict.spaceLeftPeakSeries = seriesOf (&FrameStats::subLeftPeakDb);
    verdict.spaceTimes = timesAtEndOfTrack (pass.window, count, shown.size());
    // Counts from before the window, not from its first level: with 1000 sub-blocks evicted and
    // 3000 levels of which 2400 are shown, the series starts at 1600.
    verdict.spaceSeriesStart = (double) pass.window.evictedSubBlocks + (double) (levels.size() - shown.size());
    verdict.spaceSubBlockSeconds = pass.format.subBlockSeconds;
}

/** What can be measured of the endings whose tails are known in full. */
template <typename Measure>
std::vector<float> overCompleteEndings (const Endings& endings, Measure measure)
{
    std::vector<float> values;

    // An ending is left out if its tail is cut short by the end of the track, or if the measure
    // itself finds no value, so the result can be shorter than the list of endings.
    for (const auto& ending : endings)
        if (const auto value = ending.complete ? measure (ending) : std::nullopt)
            values.push_back (*value);

    return values;
}

void measureTails (LaneVerdict& verdict, const PhraseTrack& track, const Endings& endings)
{
    // Returns how many tails there were even when they are too few to judge. Nine tails at 100 ms
    // give a count of 9, an invalid flag and a median of 0, so the flag must be read before the
    // median.
    const auto measure = [&] (std::size_t afterMs, std::size_t minimum, bool& valid, float& medianDb)
    {
        auto tails = overCompleteEndings (endings, [&] (const auto& ending) { return track.tailDb (ending, afterMs); });
        valid = tails.size() >= minimum;
        medianDb = valid ? statistics::median (tails) : 0.0f;
        return (int) tails.size();
    };

    verdict.endingCount = measure (judgedTailMs, minimumJudgedTails, verdict.spaceValid, verdict.wet100MedianDb);
    // A later point is more often overtaken by the next phrase, so these counts can only shrink as
    // the time grows. They need fewer tails than the judged one.
    measure (200, minimumValues, verdict.wet200Valid, verdict.wet200MedianDb);
    measure (300, minimumValues, verdict.wet300Valid, verdict.wet300MedianDb);
    measure (600, minimumValues, verdict.wet600Valid, verdict.wet600MedianDb);
}

void measureDecays (LaneVerdict& verdict, const PhraseTrack& track, const Endings& endings)
{
    auto decaysMs = overCompleteEndings (endings, [&] (const auto& ending) { return track.decayMs (ending); });
    verdict.spaceDecayCount = (int) decaysMs.size();
    verdict.spaceDecayValid = decaysMs.size() >= minimumValues;

    // With fewer than five decays the quartile and the median keep the values they had; only the
    // count and the flag are written.
    if (verdict.spaceDecayValid)
    {
        verdict.spaceDecayP25Ms = statistics::lowerQuartile (decaysMs);
        verdict.spaceDecayMedianMs = statistics::median (decaysMs);
    }
}

/** Lists the endings that the display can show, and draws the last one with a tail as the example. */
void listEndings (LaneVerdict& verdict, const Pass& pass, const PhraseTrack& track, const Endings& endings,
                  const std::optional<HitWindow>& hits)
{
    const auto evicted = pass.window.evictedSubBlocks;
    // Needs the series start that fillSeries has stored. Taking the evicted sub-blocks off again
    // gives the start as a window position, the same scale the endings use.
    const auto seriesStart = (int) (verdict.spaceSeriesStart - evicted);
    const auto inSeries = [seriesStart] (std::size_t at) { return (int) at - seriesStart; };
    // With 1000 evicted and a series that starts at window position 600, a drop at 700 is 100 in
    // the series and 1700 here.
    const auto absolute = [evicted] (std::size_t at) { return (int) (evicted + at); };
    const PhraseEnding* example = nullptr;

    for (const auto& ending : endings)
    {
        const auto tail = track.tailDb (ending, judgedTailMs);

        // Later endings replace earlier ones. The tail at 100 ms is enough, so the example may be
        // an ending that is not yet complete. The pointer is good as long as the list of endings
        // is left alone.
        if (tail)
            example = &ending;

        if (inSeries (ending.drop) >= -listedBeforeSeries)
            verdict.spaceEndings.push_back ({ inSeries (ending.drop), inSeries (ending.fallStart) - 1, ending.phraseDb,
                                              inSeries (ending.nextOnset), tail.has_value(), tail.value_or (0.0f),
                                              tail && hits && hits->contains (*tail), absolute (ending.drop) });
    }

    if (example != nullptr)
    {
        verdict.exampleFound = true;
        verdict.exampleIndex = absolute (example->drop);
        verdict.exampleLevelDb = example->phraseDb;
        track.drawDecay (*example, verdict.exampleDecayDb);
    }
}

void judgeEndings (LaneVerdict& verdict, const Pass& pass, std::span<const float> levels)
{
    // Reads the loudest level from the verdict, so computeSpace must have set it before.
    const PhraseTrack track (levels, verdict.spaceMaxLevelDb, pass.scratch);
    const auto endings = track.findEndings();
    const auto hits = pass.hitWindow (metricKeys::tail100);

    verdict.phraseEndingCount = (int) std::ranges::count_if (endings, &PhraseEnding::complete);
    measureTails (verdict, track, endings);
    measureDecays (verdict, track, endings);
    listEndings (verdict, pass, track, endings, hits);
    // Without a hit window, or with too few tails, the answer is false; the placeholder median of
    // 0 is never compared.
    verdict.spaceInWindow = verdict.spaceValid && hits && hits->contains (verdict.wet100MedianDb);
}
} // namespace

void computeSpace (LaneVerdict& verdict, const Pass& pass)
{
    const auto track =
        gatherTrack (pass.window, &FrameStats::subMonoDb, &FrameStats::subBlockCount, pass.scratch.lists);
    const auto levels = track.entries();
    const auto loudestDb = loudestOf (levels);

    fillSeries (verdict, pass, levels);
    verdict.spaceMaxLevelDb = std::max (loudestDb, FrameStats::blockSilenceDb);
    // Filled before the early return, so that a take without an example holds a curve marked as
    // not measured.
    verdict.exampleDecayDb.fill (statistics::notMeasured);

    if (levels.size() < minimumTrack)
        return;

    judgeEndings (verdict, pass, levels);

    if (const auto repeat = findDelayRepeat (levels, loudestDb, pass.scratch.sums))
    {
        verdict.delayFound = true;
        verdict.delayMs = repeat->ms;
        verdict.delayStrength = repeat->strength;
    }
}
} // namespace grading
