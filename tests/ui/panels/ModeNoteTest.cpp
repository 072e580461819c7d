/*
 * Feeds made-up loudness verdicts to a ModeNote on a simulated clock and checks which note it
 * shows, when the note comes and goes, and what it logs. Listener drives this: hear() passes a
 * verdict in, calls update() with the next time, and returns the note that is up at the end. The
 * clock runs on from call to call, so consecutive hear() calls form one unbroken session, and the
 * bits in dismissed carry over with it. The last test checks hintNumbers(), which computes the
 * figures that the other tests write by hand.
 */
#include "ui/panels/prompts/ModeNote.h"

#include <gmock/gmock.h>

#include <numeric>

namespace
{
using testing::ElementsAre;

constexpr bool processed = false, raw = true;
// In order: measured, sub against middle in dB, bass against middle in dB, and the share of voiced
// time.
constexpr HintNumbers fullMix { true, -9.9f, 3.0f, 0.93f };

// The default of 20 seconds is just long enough for a note, as 19 seconds still counts as too
// early. A NaN crest stands for one that was not measured and clears recentCrestValid.
LaneVerdict takeWithCrest (float crestDb, float seconds = 20.0f)
{
    LaneVerdict verdict;
    verdict.seconds = seconds;
    verdict.recentCrestValid = ! std::isnan (crestDb);
    verdict.recentCrestDb = crestDb;
    return verdict;
}

struct Listener
{
    Listener()
    {
        // Both callbacks hold this. The atomic member keeps a Listener from being copied or moved,
        // so the pointer stays good.
        note.onChange = [this] (NoteKind kind) { changes.push_back (kind); };
        note.onLog = [this] (const juce::String& line) { log.push_back (line.toStdString()); };
    }

    /** The note that is shown after hearing the same for this long. */
    NoteKind hear (double ms, const LaneVerdict& verdict, bool rawMode = processed, HintNumbers hints = {})
    {
        // Both ends are included and the clock stops 100 ms past the last update. hear (2900)
        // therefore makes 30 updates, and a following hear (0) makes one more, exactly 3000 ms
        // after the first.
        for (const auto endMs = nowMs + ms; nowMs <= endMs; nowMs += 100.0)
        {
            note.hear (verdict, hints, rawMode);
            note.update (nowMs, tourIsOpen);
        }

        return note.getShown();
    }

    // Must be declared before the note, which is built on it and sets bits in it.
    std::atomic<juce::uint32> dismissed { 0 };
    ModeNote note { dismissed };
    double nowMs = 50000.0;
    bool tourIsOpen = false;
    std::vector<NoteKind> changes;
    std::vector<std::string> log;
};

TEST (ModeNote, NamesWhatItHears)
{
    struct Case
    {
        const char* name;
        LaneVerdict verdict;
        bool rawMode;
        HintNumbers hints;
        NoteKind expected;
    };

    const auto unmeasured = std::numeric_limits<float>::quiet_NaN();

    // Most rows sit on either side of a limit: a raw take starts at a crest of 19.0 dB, a finished
    // vocal at 14.5 dB or less. Each row gets a new Listener, so no dismissal reaches the next
    // one.
    for (const auto& c : std::vector<Case> {
             { "too early", takeWithCrest (25.0f, 19.0f), processed, fullMix, NoteKind::none },
             { "raw", takeWithCrest (19.0f), processed, {}, NoteKind::rawTake },
             { "nearly raw", takeWithCrest (18.9f), processed, {}, NoteKind::none },
             { "raw, in RAW", takeWithCrest (25.0f), raw, {}, NoteKind::none },
             { "finished", takeWithCrest (14.5f), raw, {}, NoteKind::finishedVocal },
             { "nearly finished", takeWithCrest (14.6f), raw, {}, NoteKind::none },
             { "a mix wins", takeWithCrest (25.0f), processed, fullMix, NoteKind::fullMix },
             { "a mix needs no crest", takeWithCrest (unmeasured), raw, fullMix, NoteKind::fullMix },
             { "boomy, with rests", takeWithCrest (16.0f), raw, { true, 0.0f, 0.0f, 0.92f }, NoteKind::none },
             { "no rests, but thin", takeWithCrest (16.0f), raw, { true, -10.0f, 0.0f, 1.0f }, NoteKind::none } })
        EXPECT_EQ (Listener().hear (3000.0, c.verdict, c.rawMode, c.hints), c.expected) << c.name;
}

TEST (ModeNote, ComesAndGoesAfterThreeSteadySecondsAndStaysAwayUntilReset)
{
    Listener user;

    // The crest changes sides every two seconds, so neither reading lasts the three seconds that a
    // note needs.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (user.hear (2000.0, takeWithCrest (i % 2 == 0 ? 20.0f : 16.0f)), NoteKind::none);

    EXPECT_EQ (user.hear (2900.0, takeWithCrest (20.0f)), NoteKind::none);
    EXPECT_EQ (user.hear (0.0, takeWithCrest (20.0f)), NoteKind::rawTake);
    // A note that is up has 1 dB of slack: it came at 19 dB or more, stays at 18.0 and goes only
    // after three seconds at 17.9.
    EXPECT_EQ (user.hear (9000.0, takeWithCrest (18.0f)), NoteKind::rawTake);
    EXPECT_EQ (user.hear (2900.0, takeWithCrest (17.9f)), NoteKind::rawTake);
    EXPECT_EQ (user.hear (0.0, takeWithCrest (17.9f)), NoteKind::none);
    EXPECT_EQ (user.log.back(), "note gone: sounds like a raw take");
    EXPECT_EQ (user.hear (9000.0, takeWithCrest (25.0f)), NoteKind::none);
    // Bit 1 is what the raw take left behind when it went. The exchange also clears it, which is
    // the reset that lets the note return below.
    EXPECT_EQ (user.dismissed.exchange (0), 0b10u);

    EXPECT_EQ (user.hear (3000.0, takeWithCrest (25.0f)), NoteKind::rawTake);
    EXPECT_THAT (user.changes, ElementsAre (NoteKind::rawTake, NoteKind::none, NoteKind::rawTake));
}

TEST (ModeNote, WaitsForTheTourAndLogsItsFigures)
{
    // The figures have more decimals than the log prints, so the expected text also pins the
    // rounding: 14.04 becomes 14.0, 13.26 becomes 13.3 and 0.625 becomes 62.5%.
    auto verdict = takeWithCrest (14.04f);
    verdict.crestDb = 13.26f;
    verdict.compressionStyle = "heavy";
    const HintNumbers hints { true, -31.0f, -4.44f, 0.625f };

    Listener user;
    auto hidden = false;
    user.note.onClear = [&] { hidden = true; };
    user.tourIsOpen = true;
    EXPECT_EQ (user.hear (9000.0, verdict, raw, hints), NoteKind::none);
    user.tourIsOpen = false;
    EXPECT_EQ (user.hear (3000.0, verdict, raw, hints), NoteKind::finishedVocal);

    user.note.close();
    EXPECT_TRUE (hidden);
    EXPECT_EQ (user.hear (9000.0, verdict, raw, hints), NoteKind::none);
    EXPECT_THAT (user.log,
                 ElementsAre ("note shown: sounds like a finished vocal | sounds processed  (sub-mid -31.0 dB, "
                              "bass-mid -4.4 dB, voiced 62.5%, compression heavy, crest 13.3, last 30 s: crest 14.0)"
                              " | recent crest 14.0 dB, RAW",
                              "note closed: sounds like a finished vocal"));
    EXPECT_EQ (user.hear (3000.0, verdict, raw, fullMix), NoteKind::fullMix) << "other notes are still to be had";
}

TEST (HintNumbers, HoldTheLowBandsAgainstTheMiddleOnes)
{
    const auto lanes = LaneSet::loadShipLanes();
    auto verdict = takeWithCrest (16.0f, 40.0f);
    verdict.activeSeconds = 30.0f;

    // A slope of 1 dB a band. The three groups centre on the bands at 50, 100 to 125, and 1000 Hz.
    LTASAnalyzer::Snapshot tone;
    // Each band is 1 dB above the one before, so a difference in dB is a distance in bands and the
    // start of -40 cancels out. From 50 to 1000 Hz is 13 bands, and from midway between 100 and
    // 125 Hz it is 9.5.
    std::iota (tone.longTermLaneDb.begin(), tone.longTermLaneDb.end(), -40.0f);
    EXPECT_FALSE (hintNumbers (tone, lanes, verdict).measured);

    tone.valid = true;
    const auto hints = hintNumbers (tone, lanes, verdict);
    EXPECT_TRUE (hints.measured);
    EXPECT_FLOAT_EQ (hints.subVsMidDb, -13.0f);
    EXPECT_FLOAT_EQ (hints.bassVsMidDb, -9.5f);
    // 30 active seconds out of 40.
    EXPECT_FLOAT_EQ (hints.activeShare, 0.75f);

    EXPECT_FALSE (hintNumbers (tone, LaneSet(), verdict).measured);
    // The share must be a plain 0 here; a NaN would fail, as it equals nothing.
    EXPECT_EQ (hintNumbers (tone, lanes, LaneVerdict()).activeShare, 0.0f);
}
} // namespace
