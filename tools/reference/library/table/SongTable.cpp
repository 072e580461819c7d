/*
 * Converts between the table's text and a list of SongRow. Reading checks the header, passes each
 * row that has cells to RowReader and counts the song against the limits; the first fault throws,
 * so no partial list comes back. Writing leaves a cell empty for an unknown year or peak or a
 * missing figure, which reading takes as unknown again.
 */
#include "table/SongTable.h"

#include "grading/Statistics.h"
#include "reference/SongFile.h"
#include "table/FigureText.h"
#include "table/ParseFile.h"
#include "table/RowReader.h"

float SongRow::figure (const std::string& column) const
{
    const auto found = figures.find (column);
    return found != figures.end() ? found->second : statistics::notMeasured;
}

bands::Curve SongRow::contour() const
{
    bands::Curve levels {};

    for (std::size_t band = 0; band < levels.size(); ++band)
        levels[band] = figure (columns::contour()[band]);

    return levels;
}

namespace songTable
{
namespace
{
/** Keeps the counts within what the song file's fields can hold. */
class Capacity
{
public:
    // Counts first and compares afterwards, so the maximum itself still fits: an artist's 65535th
    // song passes and the next one throws.
    void add (const SongRow& song, std::size_t rowNumber)
    {
        constexpr std::size_t maximumArtists = 32767;
        constexpr int maximumSongsPerArtist = 65535;

        if (++numSongs > songFile::maximumSongs)
            throw csv::Error (rowNumber, columns::title, "there are too many songs");

        // The test for an empty name comes first, so songs without an artist add no entry to the
        // map and count only towards the total.
        if (song.artist.isNotEmpty() && ++songsByArtist[song.artist] > maximumSongsPerArtist)
            throw csv::Error (rowNumber, columns::artist, "the artist has too many songs");

        if (songsByArtist.size() > maximumArtists)
            throw csv::Error (rowNumber, columns::artist, "there are too many artists");
    }

private:
    std::size_t numSongs = 0;
    std::map<juce::String, int> songsByArtist;
};

std::string emptyIfZero (int value)
{
    return value != 0 ? std::to_string (value) : std::string();
}
} // namespace

std::vector<SongRow> parse (std::string_view text)
{
    const auto rows = csv::parse (text);
    // Must precede the loop, which takes rows.front() as the header and looks up cells by these
    // names.
    csv::requireColumns (rows, columns::all());

    std::vector<SongRow> songs;
    Capacity capacity;

    for (std::size_t i = 1; i < rows.size(); ++i)
    {
        // A blank line is skipped but still counted, so later errors keep their true row number.
        if (rows[i].empty())
            continue;

        songs.push_back (RowReader (rows.front(), rows[i], i + 1).read());
        capacity.add (songs.back(), i + 1);
    }

    if (songs.empty())
        throw csv::Error (2, columns::artist, "the table has no rows");

    return songs;
}

std::vector<SongRow> load (const juce::File& file)
{
    return parseFile (file, parse);
}

csv::Row cellsOf (const SongRow& song)
{
    // These cells must stay in the order of columns::all, since format writes that as the header.
    csv::Row cells { song.artist.toStdString(), song.title.toStdString(),
                     song.genre.toStdString(),  laneKeys::registerNames.at ((std::size_t) song.vocalRegister),
                     emptyIfZero (song.year),   emptyIfZero (song.peak),
                     song.source.toStdString() };

    for (const auto& column : columns::figures())
    {
        const auto value = song.figure (column);
        // NaN becomes an empty cell; 0.12345 is written as 0.123.
        cells.push_back (std::isfinite (value) ? figureText (value) : std::string());
    }

    return cells;
}

std::string format (const std::vector<SongRow>& songs)
{
    auto text = csv::format (columns::all());

    for (const auto& song : songs)
        text += csv::format (cellsOf (song));

    return text;
}
} // namespace songTable
