#pragma once

/** What the mode note can tell the user. The values are bit numbers in InstanceSettings::dismissedNotes. */
enum class NoteKind
{
    none,
    rawTake,       ///< heard while grading PROCESSED
    finishedVocal, ///< heard while grading RAW
    fullMix
};
