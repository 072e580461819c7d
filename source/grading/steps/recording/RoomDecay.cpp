/*
 * Turns the 10 ms levels of a pass into fall times. It walks forward to places where a long enough
 * loud stretch drops more than 6 dB, then counts blocks until the level is 20 dB under the phrase.
 * The result is empty when no drop qualifies.
 */
#include "grading/steps/recording/RoomDecay.h"

#include "grading/steps/Tracks.h"

namespace grading
{
namespace
{
constexpr float blockMs = 10.0f;

// In blocks
constexpr std::size_t minimumPhrase = 15;
constexpr std::size_t phraseLevelLength = 10;
constexpr std::size_t longestDecay = 150;
constexpr std::size_t restAfterDrop = 10;

constexpr float phraseWithinDb = 20.0f;
constexpr float dropDb = 6.0f;
constexpr float decayDb = 20.0f;
} // namespace

std::vector<float> measureRoomDecays (const Pass& pass)
{
    const auto track = gatherTrack (pass.window, &FrameStats::tenMsDb, &FrameStats::tenMsCount, pass.scratch.lists);
    const auto levels = track.entries();
    const StretchMeans means (levels, pass.scratch.sums);
    LoudStretch phrase (levels, loudestOf (levels) - phraseWithinDb);
    std::vector<float> decaysMs;

    // Starting at 15 leaves room for the ten blocks averaged before a drop, and stopping 150 short
    // of the end keeps the tail inside the levels.
    for (auto at = minimumPhrase; at + longestDecay < levels.size();)
    {
        const auto phraseDb = means.from<phraseLevelLength> (at - phraseLevelLength);

        if (phrase.lengthBefore (at) < minimumPhrase || levels[at] >= phraseDb - dropDb)
        {
            ++at;
            continue;
        }

        const auto tail = levels.subspan (at, longestDecay);
        const auto faded = std::ranges::find_if (tail, [&] (float level) { return level <= phraseDb - decayDb; });

        if (faded != tail.end())
        {
            // The block that gets there counts too, so a find at index 11 gives 12 blocks, or 120
            // ms.
            const auto blocks = (std::size_t) (faded - tail.begin()) + 1;
            decaysMs.push_back ((float) blocks * blockMs);
            at += blocks;
        }

        at += restAfterDrop;
    }

    return decaysMs;
}
} // namespace grading
