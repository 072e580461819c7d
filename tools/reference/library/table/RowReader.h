#pragma once

#include "table/SongTable.h"

#include <optional>
#include <span>

/** Turns the cells of one row into a song, and throws csv::Error at the first one that will not do. */
class RowReader
{
public:
    /** The header must hold every column that is then read. */
    RowReader (const csv::Row& header, const csv::Row& row, std::size_t rowNumber);

    SongRow read() const;

    /** Only the columns from the artist to the chart peak. */
    SongRow readDescription() const;

    juce::String text (const std::string& column) const;

    [[noreturn]] void fail (const std::string& column, const juce::String& problem) const;

private:
    juce::String artist() const;

    /** These give nothing, or 0, for an empty cell. */
    std::optional<std::size_t> choice (const std::string& column, std::span<const char* const> names) const;
    std::optional<double> number (const std::string& column, double limit) const;
    int wholeNumber (const std::string& column, int maximum) const;

    std::map<std::string, std::string> cells;
    std::size_t place;
};
