/*
 * Reads and writes comma-separated text. The parser eats its input from the front: rest is what
 * has not been read yet, and skip and takeUpTo are the only ways to shorten it. Rows are added
 * before they are filled, so an error can name the row and cell it is in. What format writes in
 * quotes, readQuotedCell turns back into the same cell.
 */
#include "table/Csv.h"

#include <algorithm>

namespace csv
{
namespace
{
constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";

class Parser
{
public:
    explicit Parser (std::string_view text) : rest (text) {}

    std::vector<Row> readAll()
    {
        // The mark would otherwise become part of the first heading, and that column would seem to
        // be missing.
        skip (byteOrderMark);

        // A line end at the very end of the text adds no further row, as nothing is left by then.
        while (! rest.empty())
            readRow (rows.emplace_back());

        return std::move (rows);
    }

private:
    void readRow (Row& row)
    {
        // A blank line becomes a row without cells instead of vanishing, so that later rows keep
        // their numbers.
        if (skipLineEnd())
            return;

        for (;;)
        {
            auto cell = skip ("\"") ? readQuotedCell() : takeUpTo (",\r\n");
            const auto continues = skip (",");

            // An unquoted cell ends at a comma, a line end or the end of the text, so only a
            // quoted one can get here with something else behind it, as in "a"b.
            if (! continues && ! skipLineEnd())
                fail ("text follows the closing quote");

            row.push_back (std::move (cell));

            // After a comma the loop goes on even if nothing follows, so a line "a," has two
            // cells, the second one empty.
            if (! continues)
                return;
        }
    }

    std::string readQuotedCell()
    {
        auto cell = takeUpTo ("\"");

        // The doubled quote must be tried before the single one, or the first quote inside a cell
        // would close it. In "say ""hi""" each pair adds one quote, and the single quote left over
        // closes the cell, which gives say "hi". Commas and line breaks are taken as part of the
        // cell.
        while (skip ("\"\""))
            cell += '"' + takeUpTo ("\"");

        if (! skip ("\""))
            fail ("the quote is never closed");

        return cell;
    }

    std::string takeUpTo (std::string_view stops)
    {
        // The stop character itself stays in rest for the caller to judge. If there is none,
        // everything left is taken.
        const auto taken = rest.substr (0, rest.find_first_of (stops));
        rest.remove_prefix (taken.size());
        return std::string (taken);
    }

    bool skip (std::string_view expected)
    {
        if (! rest.starts_with (expected))
            return false;

        rest.remove_prefix (expected.size());
        return true;
    }

    // The pair comes before the lone "\r", or a Windows line end would count as two and add a
    // blank row. The end of the text counts as a line end, so the last row needs none.
    bool skipLineEnd() { return rest.empty() || skip ("\r\n") || skip ("\n") || skip ("\r"); }

    /** Names the cell being read by its heading, if it has one. */
    [[noreturn]] void fail (const std::string& problem) const
    {
        // The cell being read is not in its row yet, so the number of finished cells is its index.
        // In the header row that index has no heading so far, and a fault in its third cell is
        // reported as column 3.
        const auto index = rows.back().size();
        const auto& header = rows.front();
        throw Error (rows.size(), index < header.size() ? header[index] : std::to_string (index + 1), problem);
    }

    std::string_view rest;
    std::vector<Row> rows;
};

std::string quotedIfNeeded (const std::string& cell)
{
    // Only these characters mean something to the parser, so other cells are written as they are.
    if (cell.find_first_of (",\"\r\n") == std::string::npos)
        return cell;

    std::string text = "\"";

    for (const auto character : cell)
        text.append (character == '"' ? 2 : 1, character);

    return text + '"';
}
} // namespace

Error::Error (std::size_t row, const std::string& column, const std::string& problem)
    : std::runtime_error ("row " + std::to_string (row) + ", column " + column + ": " + problem)
{
}

std::vector<Row> parse (std::string_view text)
{
    return Parser (text).readAll();
}

void requireColumns (const std::vector<Row>& rows, const Row& names)
{
    for (const auto& name : names)
        if (const auto count = rows.empty() ? 0 : std::ranges::count (rows.front(), name); count != 1)
            throw Error (1, name, count == 0 ? "the column is missing" : "the column is there more than once");
}

std::string format (const Row& row)
{
    std::string line;

    // The last cell is told by its address, so equal cells before it still get their commas. A row
    // without cells gives a blank line, which parse reads back as an empty row.
    for (const auto& cell : row)
        line += quotedIfNeeded (cell) + (&cell == &row.back() ? "" : ",");

    return line + '\n';
}
} // namespace csv
