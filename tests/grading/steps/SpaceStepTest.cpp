/*
 * Checks how the tails after phrases are measured, which endings count, and how an echo's time is
 * found. All signals are lists of levels with one entry for each 5 ms, so an index times 5 gives
 * milliseconds.
 */
#include "grading/Judge.h"

using test::hold;
using test::Judge;

namespace
{
/** Half-second phrases, each followed by a level tail 15 dB down, and then a long last note. */
LaneVerdict verdictOfPhrases (int count, std::size_t tailSubBlocks, std::size_t lastNoteSubBlocks = 320)
{
    std::vector<float> levels;

    for (int phrase = 0; phrase < count; ++phrase)
    {
        hold (levels, -20.0f, 100);
        hold (levels, -35.0f, tailSubBlocks);
    }

    hold (levels, -20.0f, lastNoteSubBlocks);

    Judge judge;
    judge.setMetric ("space.wet100_median_db", -14.0f, 2.0f);
    return judge.addLevels (levels).verdict();
}
} // namespace

TEST (SpaceStep, MeasuresTheTailsThatEndBeforeTheNextPhrase)
{
    const auto verdict = verdictOfPhrases (10, 60);
    EXPECT_TRUE (verdict.spaceValid && verdict.spaceInWindow && verdict.wet200Valid);
    // The tail of 60 sub-blocks lasts 300 ms, so the next phrase starts before a value at 300 ms
    // can be taken.
    EXPECT_FALSE (verdict.wet300Valid);
    EXPECT_NEAR (verdict.wet100MedianDb, -15.0f, 0.1f);

    ASSERT_EQ (verdict.spaceEndings.size(), 10u);
    const auto& last = verdict.spaceEndings.back();
    EXPECT_NEAR (last.endIndex, 9 * 160 + 100, 2);
    EXPECT_NEAR (last.nextIndex, 10 * 160, 5);
    EXPECT_EQ (verdict.exampleIndex, last.absoluteIndex);
    EXPECT_NEAR (verdict.exampleDecayDb[40], -15.0f, 0.1f);
    EXPECT_TRUE (std::isnan (verdict.exampleDecayDb.back()));

    EXPECT_FALSE (verdictOfPhrases (9, 60).spaceValid);
    // A tail of 16 sub-blocks is over after 80 ms, before the point at 100 ms.
    EXPECT_EQ (verdictOfPhrases (12, 16).endingCount, 0);
}

TEST (SpaceStep, TheNewestEndingsAreShownBeforeTheyCount)
{
    // Without the last note the signal stops at sub-block 1600. The ninth and tenth endings, at
    // 1380 and 1540, have too little audio after them to count; the eighth, at 1220, has 1.9 s.
    const auto verdict = verdictOfPhrases (10, 60, 0);
    EXPECT_EQ (verdict.spaceEndings.size(), 10u);
    EXPECT_EQ (verdict.phraseEndingCount, 8);
    EXPECT_EQ (verdict.endingCount, 8);
}

TEST (SpaceStep, AFadeIsNotAnEnding)
{
    // These are falls of 10 and 100 dB a second.
    for (const auto& [dbPerSubBlock, endings] : { std::pair { 0.05f, 0 }, { 0.5f, 1 } })
    {
        std::vector<float> levels;
        hold (levels, -20.0f, 200);

        while (levels.size() < 800)
            levels.push_back (std::max (levels.back() - dbPerSubBlock, -90.0f));

        EXPECT_EQ (Judge().addLevels (levels).verdict().phraseEndingCount, endings);
    }
}

TEST (SpaceStep, FindsTheTimeOfAnEcho)
{
    juce::Random random (3);
    std::vector<float> dry, wet;

    while (dry.size() < 4000)
    {
        hold (dry, -20.0f, 6);
        // Uneven gaps keep the rhythm of the dry signal from looking like an echo, and the fixed
        // seed makes them the same on each run.
        hold (dry, -70.0f, 130 + (std::size_t) random.nextInt (100));
    }

    // The copy comes 24 sub-blocks later, 24 * 5 = 120 ms, and 10 dB down.
    for (std::size_t i = 0; i < dry.size(); ++i)
        wet.push_back (i < 24 ? dry[i] : std::max (dry[i], dry[i - 24] - 10.0f));

    EXPECT_FALSE (Judge().addLevels (dry).verdict().delayFound);
    EXPECT_EQ (Judge().addLevels (wet).verdict().delayMs, 120);
}
