#pragma once

#include "table/SongTable.h"

#include <ostream>

/** A list of songs to measure, in the columns vocal, beat, artist, title, genre, register, year and peak.
    The first two are audio files, absolute or relative to the list. All but the vocal may be empty.
*/
namespace manifest
{
/** Plays each song through the plug-in's analysis, with a line of progress for each, and returns the table's rows.
    Throws std::runtime_error that names the row at fault. All rows are checked before the first is measured.
*/
std::vector<SongRow> measure (const juce::File& file, std::ostream& progress);
} // namespace manifest
