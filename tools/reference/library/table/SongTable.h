#pragma once

#include "reference/Bands.h"
#include "reference/LaneKeys.h"
#include "table/Columns.h"
#include "table/Csv.h"

/** One measured song: a row of the table. */
struct SongRow
{
    /** The value in a figure column; NaN when it was not measured. */
    float figure (const std::string& column) const;

    bands::Curve contour() const;

    juce::String artist; ///< empty when unknown
    juce::String title;
    juce::String genre = "unknown"; ///< one of songFile::genreNames
    VocalRegister vocalRegister = VocalRegister::none;
    int year = 0; ///< 0 when unknown
    int peak = 0; ///< the best chart position; 0 when unknown
    juce::String source;
    std::map<std::string, float> figures; ///< by column (see columns::figures); absent or NaN when not measured
};

namespace songTable
{
/** Columns may come in any order, and unknown ones are ignored. Every song needs its whole contour.
    Throws csv::Error for anything malformed, and for any cell that the data files could not hold.
*/
std::vector<SongRow> parse (std::string_view text);

/** parse for a file. Throws std::runtime_error, with the file's path in front. */
std::vector<SongRow> load (const juce::File& file);

/** A song's cells, in the order of columns::all, with figures to three decimals at most. */
csv::Row cellsOf (const SongRow& song);

/** The header and one line for each song. */
std::string format (const std::vector<SongRow>& songs);
} // namespace songTable
