/*
 * Feeds the gate sequences of loud and quiet frames, playing or stopped, written as strings, and
 * compares its decisions letter by letter. One gate judges a whole string in order, because its
 * answer depends on the frames before.
 */
#include "analysis/engine/IntakeGate.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
/** Frames are L (loud) and Q (quiet) while playing, l and q while stopped.
    Outcomes are + (accepted), - (dropped) and t (dropped, but its time kept). */
std::string outcomesOf (const std::string& frames)
{
    IntakeGate gate;
    std::string outcomes;

    for (const auto frame : frames)
    {
        const auto loud = frame == 'L' || frame == 'l';
        const auto playing = frame == 'L' || frame == 'Q';
        // The enum value indexes the string, so the symbols must stay in the order of the
        // enumerators.
        outcomes += "+-t"[(int) gate.judge (loud ? -20.0f : -80.0f, -20.0f, playing)];
    }

    return outcomes;
}

std::string times (size_t count, char symbol)
{
    return std::string (count, symbol);
}
} // namespace

TEST (IntakeGate, KeepsThreeSecondsOfEachPause)
{
    // At ten frames a second, the first 30 quiet frames pass and the other 10 do not. The loud
    // frame then starts a new allowance.
    EXPECT_EQ (outcomesOf (times (1, 'L') + times (40, 'Q') + "LQ"), times (31, '+') + times (10, 't') + "++");
    EXPECT_EQ (outcomesOf (times (1, 'l') + times (40, 'q') + "lq"), times (31, '+') + times (10, '-') + "++");
}

TEST (IntakeGate, IgnoresTheTailAfterAStopUntilASecondOfQuietOrPlaybackResumes)
{
    // Nine quiet frames are not enough, so the next loud one is dropped. Two more make eleven, as
    // the loud one between did not restart the count.
    EXPECT_EQ (outcomesOf ("Lllqqqqqqqqqlqqlq"), "+--------------++");
    EXPECT_EQ (outcomesOf ("LqqqqqqqqqqlLl"), "+----------++-");
    EXPECT_EQ (outcomesOf ("LlqQL"), "+--++");
}

TEST (IntakeGate, QuietMeansBelowSixtyOrFortyUnderTheLoudest)
{
    const auto isQuiet = [] (float levelDb, float loudestDb)
    {
        IntakeGate gate;

        // Uses up the three seconds a pause is granted, so that the next frame is refused only if
        // it counts as quiet.
        for (int i = 0; i < 30; ++i)
            gate.judge (levelDb, loudestDb, true);

        return gate.judge (levelDb, loudestDb, true) != IntakeGate::Outcome::accept;
    };

    EXPECT_TRUE (isQuiet (-61.0f, -200.0f));
    EXPECT_FALSE (isQuiet (-59.0f, -200.0f));
    // 40 under -9 is -49, which is above the fixed -60 and so decides; with -11 the limit is -51
    // and -50 passes.
    EXPECT_TRUE (isQuiet (-50.0f, -9.0f));
    EXPECT_FALSE (isQuiet (-50.0f, -11.0f));
}
