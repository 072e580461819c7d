/*
 * Turns verdicts into at most one note at a time. hear() works out which note is wanted, and
 * update() moves it on to candidate and, once it has held long enough, to shown. The two are
 * separate because only update() has a clock. A note that leaves sets its bit in the shared mask,
 * which update() consults before it lets that kind become a candidate again.
 */
#include "ui/panels/prompts/ModeNote.h"

#include "grading/NumberText.h"

namespace
{
constexpr double steadyMs = 3000.0;
constexpr float minimumSeconds = 20.0f;
constexpr float fullMixSubVsMidDb = -10.0f, fullMixActiveShare = 0.92f;
constexpr float rawTakeCrestDb = 19.0f, finishedVocalCrestDb = 14.5f;
constexpr float hysteresisDb = 1.0f; // a note that is shown outlasts a crest that wobbles around its threshold

struct LogWords
{
    const char* note;
    const char* evidence;
};

/** By NoteKind. */
constexpr std::array<LogWords, 4> logWords { {
    { "none", "none" },
    { "sounds like a raw take", "sounds raw" },
    { "sounds like a finished vocal", "sounds processed" },
    { "sounds like a full mix", "full mix" },
} };

juce::String noteKindText (NoteKind kind)
{
    return logWords[static_cast<size_t> (kind)].note;
}

// A full mix is 3, so its bit is 1 << 3 = 8.
constexpr juce::uint32 bitOf (NoteKind kind)
{
    return 1u << static_cast<int> (kind);
}

NoteKind noteKind (const LaneVerdict& verdict, const HintNumbers& hints, bool rawMode, NoteKind shown)
{
    if (verdict.seconds < minimumSeconds)
        return NoteKind::none;

    // Comes before the crest tests, so a full mix wins in either mode and needs no valid recent
    // crest.
    if (hints.measured && hints.subVsMidDb > fullMixSubVsMidDb && hints.activeShare > fullMixActiveShare)
        return NoteKind::fullMix;

    if (! verdict.recentCrestValid)
        return NoteKind::none;

    const auto suspected = rawMode ? NoteKind::finishedVocal : NoteKind::rawTake;
    // The slack applies only to the kind on show. A raw take appears at a crest of 19 dB and stays
    // down to 18; a finished vocal appears at 14.5 and stays up to 15.5.
    const auto slackDb = suspected == shown ? hysteresisDb : 0.0f;
    const auto fits = rawMode ? verdict.recentCrestDb <= finishedVocalCrestDb + slackDb
                              : verdict.recentCrestDb >= rawTakeCrestDb - slackDb;

    return fits ? suspected : NoteKind::none;
}

juce::String noteEvidence (NoteKind kind, const LaneVerdict& verdict, const HintNumbers& hints, bool rawMode)
{
    const auto recentCrest = numbers::fixed (verdict.recentCrestDb, 1);

    return juce::String (logWords[static_cast<size_t> (kind)].evidence) + "  (sub-mid "
           + numbers::fixed (hints.subVsMidDb, 1) + " dB, bass-mid " + numbers::fixed (hints.bassVsMidDb, 1)
           + " dB, voiced " + numbers::general (hints.activeShare * 100.0f) + "%, compression "
           + verdict.compressionStyle + ", crest " + numbers::fixed (verdict.crestDb, 1) + ", last 30 s: crest "
           + (verdict.recentCrestValid ? recentCrest : "--") + ") | recent crest " + recentCrest + " dB, "
           + (rawMode ? "RAW" : "PROCESSED");
}
} // namespace

void ModeNote::hear (const LaneVerdict& verdict, const HintNumbers& hints, bool rawMode)
{
    wanted = noteKind (verdict, hints, rawMode, shown);

    // With nothing wanted, the last evidence is kept.
    if (wanted != NoteKind::none)
        evidence = noteEvidence (wanted, verdict, hints, rawMode);
}

void ModeNote::update (double nowMs, bool tourIsOpen)
{
    // The mask is not asked about the note on show, so a bit set meanwhile can't take it away. An
    // open tour holds back that one too, so it goes after the usual wait.
    const auto isHeldBack = tourIsOpen || (wanted != shown && isDismissed (wanted));

    // Each change restarts the wait: a kind that drops out for one update after 2.9 s has to hold
    // for another full 3 s.
    if (const auto next = isHeldBack ? NoteKind::none : wanted; next != candidate)
    {
        candidate = next;
        candidateSinceMs = nowMs;
    }

    if (candidate != shown && nowMs - candidateSinceMs >= steadyMs)
        showCandidate();
}

void ModeNote::showCandidate()
{
    if (shown != NoteKind::none)
        log ("note gone: " + noteKindText (shown));

    // Must come before shown is overwritten, since it marks the outgoing kind. This also covers
    // one note replacing another directly.
    dismissShown();
    shown = candidate;

    if (onChange)
        onChange (shown);

    if (shown != NoteKind::none)
        log ("note shown: " + noteKindText (shown) + " | " + evidence);
}

void ModeNote::clear()
{
    dismissShown();
    // wanted stays as it is. If it is the kind just dismissed, the mask holds it back; another
    // kind starts a new wait at the next update().
    candidate = shown = NoteKind::none;

    if (onClear)
        onClear();
}

void ModeNote::close()
{
    log ("note closed: " + noteKindText (shown));
    clear();
}

bool ModeNote::isDismissed (NoteKind kind) const
{
    return (dismissed.load() & bitOf (kind)) != 0;
}

void ModeNote::dismissShown()
{
    // None has a bit number too, so it is kept out of the mask. The atomic OR leaves the other
    // kinds' bits as they are.
    if (shown != NoteKind::none)
        dismissed.fetch_or (bitOf (shown));
}

void ModeNote::log (const juce::String& line) const
{
    if (onLog)
        onLog (line);
}
