/*
 * Checks how a verdict turns into checklist rows, and where and when the recording display draws.
 * The checklist test calls checklistOf() directly with one finding at a time. The display tests
 * fill the fixture's verdict and feed() it, then look for tags in pictures and tips or ask
 * ensureLayers() whether the rows had to be redrawn.
 */
#include "ui/displays/recording/RecordingDisplay.h"
#include "ui/displays/DisplayFixture.h"

namespace
{
using RecordingDisplayTest = test::DisplayFixture<RecordingDisplay>;
using State = Check::State;

TEST (Checklist, EachFindingTurnsItsOwnRowAndNoOther)
{
    struct Case
    {
        const char* kind;
        const char* message;
        const char* title;
        const char* value;
    };

    // Gain staging is listed twice because its message, not its kind, decides between "too quiet"
    // and "too hot".
    const Case cases[] {
        { finding::clipping, "", "CLIPPING", "clipped" },
        { finding::roomNoise, "", "NOISE", "SNR 28 dB" },
        { finding::hum, "", "HUM", "60 Hz" },
        { finding::gainStaging, "very quiet", "RECORDING LEVEL", "too quiet" },
        { finding::gainStaging, "very loud", "RECORDING LEVEL", "too hot" },
        { finding::proximityEffect, "", "MIC DISTANCE", "too close" },
        { finding::roomReflections, "", "ROOM", "~400 ms" },
        { finding::limitedBandwidth, "", "MIC RANGE", "limited" },
    };

    LaneVerdict verdict;
    // These measurements stay set for all cases, yet only the row of the current finding may
    // report a problem. 27.5 also checks the rounding, to "28 dB".
    verdict.snrDb = 27.5f;
    verdict.humHz = 60;
    verdict.decayP25Ms = 400.0f;

    for (const auto& expected : cases)
    {
        verdict.recordingFindings = { { .kind = expected.kind, .message = expected.message } };

        // The finding is already in place, but until the recording is valid all eight rows must
        // wait.
        verdict.recordingValid = false;
        EXPECT_THAT (
            checklistOf (verdict),
            testing::AllOf (testing::SizeIs (8), testing::Each (testing::Field (&Check::state, State::waiting))));

        verdict.recordingValid = true;

        for (const auto& check : checklistOf (verdict))
        {
            // Compares two conditions, so it fails both when the expected row stays calm and when
            // another row reports a problem. The value is then checked for the expected row alone.
            EXPECT_EQ (check.state == State::problem, check.title == expected.title) << check.title;
            EXPECT_TRUE (check.title != expected.title || check.value == expected.value) << check.value;
        }
    }
}

TEST_F (RecordingDisplayTest, TagsStandWhereTheEventsHappened)
{
    using Kind = LaneVerdict::CoachEvent::Kind;

    // The strip is 748 wide and ends at x 774.
    fillHistory ({ .rmsDb = -20.0f });
    // Times are in seconds and the strip ends at 20 s. It shows 30 s in 748 pixels, so the pop, 15
    // s old, stands at 774 - 374 = 400, and the clip at 17.0 near 699.
    verdict.coachEvents = { { Kind::pop, 5.0 }, { Kind::clipMarker, 17.0 }, { Kind::clipMarker, 19.7 } };
    feed();

    // The picture is drawn at double scale, so the search area is in doubled pixels and the result
    // is halved. Its right edge, 600 after halving, leaves out both clip tags.
    EXPECT_NEAR (test::findPixels (test::render (display, 2.0f), { 0, 80, 1200, 48 }, colour (Role::alert)).centre.x
                     / 2.0f,
                 400.0f, 1.0f);
    EXPECT_EQ (tipAt (400, 90), "!Plosive pop | A low thump on a P or B, 15.0 s ago");
    EXPECT_EQ (tipAt (690, 52), "!Clipped | The peaks were cut off, 3.0 s ago");
    EXPECT_EQ (tipAt (766, 52), "") << "its tag does not fit yet";
}

TEST_F (RecordingDisplayTest, ChecklistIsRedrawnOnlyWhenARowChanges)
{
    verdict.recordingValid = true;
    verdict.popCount = 2;
    feed();
    EXPECT_TRUE (display.ensureLayers (1.0f));

    // Analysis moves on but no row reads differently, so the layers must survive.
    verdict.analysedSeconds += 0.1;
    feed();
    EXPECT_FALSE (display.ensureLayers (1.0f));

    verdict.rawMode = true;
    feed();
    EXPECT_TRUE (display.ensureLayers (1.0f)) << "the advice on pops differs";
}
} // namespace
