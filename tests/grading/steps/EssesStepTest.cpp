/*
 * Checks how hissing slices are grouped into esses, and which of those are counted and listed.
 * Patterns of s and dots mark the slices of a single frame, so run lengths and gaps can be read
 * off the string.
 */
#include "grading/Judge.h"

using test::Judge;
using test::steadyFrame;

namespace
{
/** A frame that hisses, 3 dB over the body, in the slices marked with an s. */
FrameStats hissing (std::string_view pattern)
{
    auto frame = steadyFrame();

    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == 's')
            frame.essSlices[i] = { -18.0f, -45.0f, -17.0f, 7000.0f };

    return frame;
}
} // namespace

TEST (EssesStep, JoinsCloseRunsAndDropsShortOnes)
{
    // Gaps of up to four slices are closed before the length is checked: "s..s" becomes a run of
    // four and counts, while "sss" stays too short.
    const std::pair<const char*, int> cases[] {
        { "sss", 0 }, { "ssss", 1 }, { "s..s", 1 }, { "ssss....ssss", 1 }, { "ssss.....ssss", 2 }
    };

    for (const auto& [pattern, count] : cases)
        EXPECT_EQ (Judge().add (steadyFrame(), 5).add (hissing (pattern)).verdict().essCount, count) << pattern;
}

TEST (EssesStep, OldEssesCountButOnlyRecentOnesAreListed)
{
    Judge judge;
    judge.setMetric ("esses.prominence_p50_db", 2.5f, 1.0f);
    judge.setMetric ("esses.prominence_p90_db", 1.0f, 1.0f);
    EXPECT_FALSE (judge.add (hissing ("ssss"), 9).add (steadyFrame(), 110).verdict().essesValid);

    const auto verdict = judge.add (hissing ("..ssss")).verdict();
    EXPECT_TRUE (verdict.essesValid && verdict.prominenceP50InWindow && verdict.prominenceP90Above);
    EXPECT_FLOAT_EQ (verdict.prominenceP50Db, 3.0f);
    EXPECT_FLOAT_EQ (verdict.essLevelP50Db, 32.0f);
    EXPECT_FLOAT_EQ (verdict.essCentreHz, 7000.0f);

    ASSERT_EQ (verdict.essEvents.size(), 1u);
    const auto peak = (std::size_t) verdict.essEvents[0].peakIndex;
    EXPECT_FLOAT_EQ (verdict.essSeries.at (peak), 2.0f);
    // The 119 frames before put the last one at 11.9 s. With 17 slices to a frame of 0.1 s, the
    // peak lies three slices further on.
    EXPECT_NEAR (verdict.essTimes.at (peak), 11.9 + 0.3 / 17, 1e-9);
}
