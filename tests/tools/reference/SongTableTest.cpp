/*
 * Tests the CSV reader and writer and, on top of them, the song table with its checks of header
 * and cells. Good tables are written and read back; bad ones are made from a valid table with one
 * cell or one row changed, and the whole error text or its start is compared, since row and column
 * are what a user needs to find the mistake.
 */
#include "Tables.h"

#include <gmock/gmock.h>

namespace
{
using Rows = std::vector<csv::Row>;

/** A table of two songs, whose second (row 3) has this cell as it stands. */
std::string tableWith (const std::string& column, const std::string& cell)
{
    const auto& header = columns::all();
    auto cells = songTable::cellsOf (test::flatSong());
    // The cell is first written as a marker and then replaced in the finished text, so that quotes
    // and commas in it are not escaped by the writer. An unknown column makes at() throw.
    cells.at ((std::size_t) (std::find (header.begin(), header.end(), column) - header.begin())) = "@";

    auto text = songTable::format ({ test::flatSong() }) + csv::format (cells);
    return text.replace (text.find ('@'), 1, cell);
}

std::string errorOf (const std::string& table)
{
    // Only csv::Error is turned into text; any other exception fails the test.
    try
    {
        songTable::parse (table);
        return "no error";
    }
    catch (const csv::Error& error)
    {
        return error.what();
    }
}
} // namespace

TEST (Csv, ReadsWhatSpreadsheetsWrite)
{
    // The byte order mark is dropped, a doubled quote stands for one, and a line break inside
    // quotes belongs to the cell. The blank line stays as an empty row, a comma at the end of a
    // line adds an empty cell, and a quote in the middle of an unquoted cell is an ordinary
    // character.
    EXPECT_EQ (csv::parse ("\xef\xbb\xbf"
                           "a,\"b,\"\"c\"\"\"\r\n\n,\"x\ny\",\n\"\",12\" mix"),
               (Rows { { "a", "b,\"c\"" }, {}, { "", "x\ny", "" }, { "", "12\" mix" } }));

    const csv::Row awkward { "plain", "", "\"", "a,b", "two\r\nlines", "" };
    EXPECT_EQ (csv::parse (csv::format (awkward)), Rows { awkward });
}

TEST (SongTable, WritesTheColumnsAndSongsThatItReads)
{
    EXPECT_EQ (csv::parse (test::committedTable().loadFileAsString().toStdString()).front(), columns::all());

    auto songs = songTable::load (test::committedTable());
    songs[0].title = "Night, \"Owl\"";
    songs[0].year = 2011;
    songs[0].peak = 4;

    const auto again = songTable::parse (songTable::format (songs));
    ASSERT_EQ (again.size(), songs.size());
    EXPECT_THAT (again[0], testing::FieldsAre ("A Classic Education", "Night, \"Owl\"", "alternative",
                                               VocalRegister::mid, 2011, 4, "MedleyDB", testing::_));

    // The figures have to come back exactly, without rounding. As NaN is unequal to itself, a
    // figure that a song lacks must also stay out of the map.
    for (std::size_t i = 0; i < songs.size(); ++i)
        EXPECT_EQ (again[i].figures, songs[i].figures) << songs[i].title;
}

TEST (SongTable, TakesColumnsInAnyOrderAndIgnoresOthers)
{
    std::string table;

    // The header is a row like the others here, so names and cells are reversed together and both
    // get the extra column in front. A formatted row has no line end of its own.
    for (auto row : csv::parse (tableWith ("dynamics.crest_db", " 1.55e1 ")))
    {
        std::reverse (row.begin(), row.end());
        row.insert (row.begin(), "notes");
        table += csv::format (row) + "\n";
    }

    const auto songs = songTable::parse (table);
    ASSERT_EQ (songs.size(), 2u);
    EXPECT_TRUE (std::isnan (songs[0].figure ("dynamics.crest_db")));
    EXPECT_EQ (songs[1].figure ("dynamics.crest_db"), 15.5f);
}

TEST (SongTable, NamesTheRowAndColumnOfABadCell)
{
    // The longest name is 255 bytes, not letters: 254 plus a two-byte letter is one too many,
    // while 255 plain letters pass below. An empty cell is an error for the contour, which each
    // song must have. The unclosed quote swallows the rest of the text, yet the error still names
    // the row where it begins.
    const std::pair<std::string, std::string> badCells[] = {
        { "dynamics.crest_db", "loud" },
        { "dynamics.crest_db", "1.2.3" },
        { "third.40", "nan" },
        { "third.40", "1e999" },
        { "third.40", "-" },
        { "genre", "Pop" },
        { "register", "bass" },
        { "year", "1999.5" },
        { "peak", "256" },
        { "peak", "-1" },
        { "contour.31.5", "" },
        { "contour.31.5", "-400" },
        { "artist", std::string (254, 'a') + "\xc3\xab" },
        { "artist", "#1 Hits" },
        { "artist", "Zo\xeb" },
        { "title", "\"open" },
        { "title", "\"closed\" early" },
    };

    for (const auto& [column, cell] : badCells)
        EXPECT_THAT (errorOf (tableWith (column, cell)), testing::StartsWith ("row 3, column " + column + ": "))
            << cell;

    EXPECT_EQ (errorOf (tableWith ("artist", std::string (255, 'a'))), "no error");
}

TEST (SongTable, NamesTheRowAndColumnOfABadShape)
{
    const auto header = csv::format (columns::all());

    EXPECT_EQ (errorOf (""), "row 1, column artist: the column is missing");
    EXPECT_EQ (errorOf ("artist,title,genre\n"), "row 1, column register: the column is missing");
    EXPECT_EQ (errorOf ("year," + header), "row 1, column year: the column is there more than once");
    EXPECT_EQ (errorOf (header + "\n"), "row 2, column artist: the table has no rows");
    EXPECT_EQ (errorOf (header + "\nA,B\n"), "row 3, column genre: the row ends before this column");
    // Without quotes the comma splits the title in two, which gives 123 cells for 122 columns.
    EXPECT_EQ (errorOf (tableWith ("title", "A,B")), "row 3, column 123: the row has more cells than the header");
}
