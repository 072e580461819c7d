/*
 * Smooths the level of a take and finds where its phrases stop. The constructor builds the
 * smoothed track and the running means over it, which the other methods read. The search for
 * endings walks forward, follows each fall until it drops, rises again or runs out, and keeps the
 * falls that were quick enough. The endings it returns are then passed back to measure the tail,
 * the decay or the curve to draw, so they must come from the same track.
 */
#include "grading/steps/space/PhraseTrack.h"

#include "grading/Statistics.h"

namespace grading
{
namespace
{
// In sub-blocks
constexpr std::size_t smoothingReach = 6;
constexpr std::size_t minimumPhrase = 30;
constexpr std::size_t phraseLevelLength = 20;
constexpr std::size_t slowestDrop = 40; // anything slower is a fade, not an ending
constexpr std::size_t longestTail = 300;
constexpr std::size_t tailReach = 4;
constexpr std::size_t drawnBeforeDrop = 20;

constexpr float trackRangeDb = 80.0f;
constexpr float phraseWithinDb = 20.0f;
constexpr float slipDb = 1.5f;
constexpr float dropDb = 6.0f;
constexpr float decayDb = 20.0f;
constexpr float onsetRiseDb = 3.0f;
constexpr float onsetFloorDb = 30.0f; // ripples further under the phrase than this are not onsets

/** The levels, floored and smoothed. */
LentList<float> smoothed (std::span<const float> levels, float floorDb, Scratch& scratch)
{
    LentList<float> smooth (scratch.lists, levels.size());
    auto paddedStorage = scratch.lists.borrow();
    const auto padded = paddedStorage.roomFor (levels.size() + 2 * smoothingReach);
    const auto floored = [floorDb] (float level) { return std::max (level, floorDb); };

    std::ranges::fill (padded.first (smoothingReach), floored (levels.front()));
    std::ranges::transform (levels, padded.begin() + smoothingReach, floored);
    std::ranges::fill (padded.last (smoothingReach), floored (levels.back()));

    // With six copies of the edge value on each side, the 13 entries from padded index i on are
    // centred on level i, so the result is as long as the input.
    const StretchMeans means (padded, scratch.sums);
    const auto values = smooth.entries();

    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = means.from<2 * smoothingReach + 1> (i);

    return smooth;
}
} // namespace

// The means are taken over the smoothed entries, so the smoothed list must stay declared before
// them in the class.
PhraseTrack::PhraseTrack (std::span<const float> levels, float loudestDb, Scratch& scratch)
    : smooth (smoothed (levels, loudestDb - trackRangeDb, scratch)),
      means (smooth.entries(), scratch.sums)
{
}

std::vector<PhraseEnding> PhraseTrack::findEndings() const
{
    const auto size = smooth.size();
    LoudStretch phrase (smooth.entries(), loudestOf (smooth.entries()) - phraseWithinDb);
    std::vector<PhraseEnding> endings;

    for (auto at = minimumPhrase; at + 1 < size;)
    {
        const auto phraseDb = means.from<phraseLevelLength> (at - phraseLevelLength);

        // A slip of 1.5 dB only marks where a fall may begin; the 6 dB drop that proves it is
        // looked for from there.
        if (smooth[at] >= phraseDb - slipDb || phrase.lengthBefore (at) < minimumPhrase)
        {
            ++at;
            continue;
        }

        const auto [drop, onset] = followFall (at, phraseDb);

        // With a fall starting at 500, a drop at 530 is an ending and one at 545 is not. If no
        // onset follows, the next search starts at 800, past the whole tail.
        if (drop && *drop - at <= slowestDrop)
        {
            endings.push_back ({ at, *drop, onset.value_or (size), phraseDb, at + longestTail < size });
            at = onset.value_or (at + longestTail);
        }
        else if (! drop && ! onset && at + slowestDrop >= size)
        {
            break; // the newest fall has yet to show what it is
        }
        else
        {
            // A dip that recovers is skipped up to its onset. After a late drop there is no onset,
            // so the search moves on by one sub-block.
            at = onset.value_or (at + 1);
        }
    }

    return endings;
}

/** Follows the level down to the next onset. After a drop that comes too late, no onset is looked for. */
PhraseTrack::Fall PhraseTrack::followFall (std::size_t start, float phraseDb) const
{
    const auto end = std::min (start + longestTail, smooth.size());
    auto lowest = smooth[start];
    Fall fall;

    for (auto at = start + 1; at < end; ++at)
    {
        lowest = std::min (lowest, smooth[at]);

        // The rise is measured from the lowest level so far, but never from further than 30 dB
        // under the phrase. For a phrase at -20 dB that sank to -70 dB, an onset must reach -47
        // dB.
        if (smooth[at] - std::max (phraseDb - onsetFloorDb, lowest) >= onsetRiseDb)
        {
            fall.onset = at;
            break;
        }

        if (! fall.drop && smooth[at] <= phraseDb - dropDb)
        {
            fall.drop = at;

            if (at - start > slowestDrop)
                break;
        }
    }

    return fall;
}

std::optional<float> PhraseTrack::tailDb (const PhraseEnding& ending, std::size_t afterMs) const
{
    const auto centre = ending.drop + afterMs / subBlockMs;

    // All nine averaged sub-blocks must lie before the next onset. As that is never past the end
    // of the track, this also keeps the mean in bounds.
    if (centre + tailReach >= ending.nextOnset)
        return std::nullopt;

    return means.from<2 * tailReach + 1> (centre - tailReach) - ending.phraseDb;
}

std::optional<float> PhraseTrack::decayMs (const PhraseEnding& ending) const
{
    const auto end = std::min (ending.fallStart + longestTail, smooth.size());
    auto at = ending.fallStart;

    while (at < end && smooth[at] > ending.phraseDb - decayDb)
        ++at;

    // A fall that is already 20 dB down at its first sub-block gets there before the recorded
    // drop, and the unsigned difference below would wrap.
    if (at == end || at < ending.drop)
        return std::nullopt;

    return (float) ((at - ending.drop) * subBlockMs);
}

void PhraseTrack::drawDecay (const PhraseEnding& ending, std::span<float> curve) const
{
    static_assert (drawnBeforeDrop <= minimumPhrase, "the curve must start within the track");
    // The search for endings starts at sub-block 30 and a drop comes after its start, so going
    // back 20 stays within the track.
    auto at = ending.drop - drawnBeforeDrop;

    for (auto& level : curve)
    {
        level = at < ending.nextOnset ? smooth[at] - ending.phraseDb : statistics::notMeasured;
        ++at;
    }
}
} // namespace grading
