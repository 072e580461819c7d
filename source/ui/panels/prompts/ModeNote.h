#pragma once

#include "ui/panels/prompts/HintNumbers.h"
#include "ui/panels/prompts/NoteKind.h"

#include <atomic>
#include <functional>

/** Decides when to tell the user that the grading mode doesn't suit what the plug-in hears.

    A note comes, and goes, only after three steady seconds. Once it has gone, for whatever reason, its bit in the
    dismissed mask keeps it away until the owner empties the mask. Message thread only.
*/
class ModeNote
{
public:
    /** The mask must outlive this. */
    explicit ModeNote (std::atomic<juce::uint32>& dismissedMask) : dismissed (dismissedMask) {}

    /** update() has changed the note: fade this kind in, or fade out for none. */
    std::function<void (NoteKind)> onChange;

    /** clear() or close() was called: hide the note without a fade. */
    std::function<void()> onClear;

    /** A line for the diagnostics log, without the instance's tag. */
    std::function<void (const juce::String&)> onLog;

    /** Call with each new verdict. */
    void hear (const LaneVerdict& verdict, const HintNumbers& hints, bool rawMode);

    /** Call several times a second. No note is wanted while the tour is open. */
    void update (double nowMs, bool tourIsOpen);

    /** Dismisses the note that is shown, if any, and starts the wait afresh. */
    void clear();

    /** The same, because the user closed it. */
    void close();

    NoteKind getShown() const { return shown; }

private:
    bool isDismissed (NoteKind kind) const;
    void dismissShown();
    void showCandidate();
    void log (const juce::String& line) const;

    std::atomic<juce::uint32>& dismissed;
    NoteKind wanted = NoteKind::none, candidate = NoteKind::none, shown = NoteKind::none;
    double candidateSinceMs = 0.0;
    juce::String evidence; // for the wanted kind
};
