#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/** Comma-separated values as in RFC 4180. Cells are bytes: their encoding is the caller's concern. */
namespace csv
{
using Row = std::vector<std::string>;

/** A fault at one cell. Rows count from 1, as in a spreadsheet, so the header is row 1. */
struct Error : std::runtime_error
{
    Error (std::size_t row, const std::string& column, const std::string& problem);
};

/** Takes either line end, and a byte-order mark. A blank line gives a row without cells.
    Throws Error for a misplaced or unclosed quote.
*/
std::vector<Row> parse (std::string_view text);

/** Throws Error unless the first row names each of these columns exactly once. */
void requireColumns (const std::vector<Row>& rows, const Row& names);

/** One line, with its line feed. Cells are quoted only where they need it. */
std::string format (const Row& row);
} // namespace csv
