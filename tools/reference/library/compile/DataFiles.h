#pragma once

#include "table/SongTable.h"

/** Makes the plug-in's reference data from the song table, by the rules in resources/README.md. */
namespace dataFiles
{
/** The bytes of each file, by file name. */
using Files = std::map<juce::String, std::string>;

/** The songs must be as songTable::parse gives them. The same songs always give the same bytes. */
Files compile (const std::vector<SongRow>& songs);

/** Creates the folder if need be, and replaces no file until all have been written in full.
    Throws std::runtime_error.
*/
void save (const Files& files, const juce::File& folder);
} // namespace dataFiles
