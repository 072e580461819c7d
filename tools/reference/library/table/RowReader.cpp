/*
 * Turns one table row into a SongRow through a map from heading to cell bytes, so the order of the
 * columns does not matter. The typed readers all go through text, which decodes and trims, and
 * then narrow the result to a listed name, a number or a whole number. A bad cell ends the reading
 * through fail, which adds the row's number.
 */
#include "table/RowReader.h"

#include "reference/Json.h"
#include "reference/SongFile.h"

#include <algorithm>
#include <sstream>

namespace
{
// What the fields of the song file can hold.
constexpr std::size_t maximumNameBytes = 255;
constexpr int maximumYear = 65535;
constexpr int maximumPeak = 255;
constexpr double contourLimitDb = 327.67;

constexpr double figureLimit = 1.0e6; // far beyond any level, time or frequency
} // namespace

RowReader::RowReader (const csv::Row& header, const csv::Row& row, std::size_t rowNumber) : place (rowNumber)
{
    // Names the first heading left without a cell: three cells under five headings report
    // header[3], the fourth.
    if (row.size() < header.size())
        fail (header[row.size()], "the row ends before this column");

    if (row.size() > header.size())
        fail (std::to_string (header.size() + 1), "the row has more cells than the header");

    for (std::size_t i = 0; i < row.size(); ++i)
        cells[header[i]] = row[i];
}

SongRow RowReader::readDescription() const
{
    SongRow song;
    song.artist = artist();
    song.title = text (columns::title);

    // An empty cell leaves the default genre in place.
    if (const auto genre = choice (columns::genre, songFile::genreNames))
        song.genre = songFile::genreNames[*genre];

    // The position in registerNames becomes the enum value, so both must keep the same order.
    song.vocalRegister = (VocalRegister) choice (columns::vocalRegister, laneKeys::registerNames).value_or (0);
    song.year = wholeNumber (columns::year, maximumYear);
    song.peak = wholeNumber (columns::peak, maximumPeak);
    return song;
}

SongRow RowReader::read() const
{
    auto song = readDescription();
    song.source = text (columns::source);

    // An empty cell adds no entry, which SongRow::figure later reports as not measured.
    for (const auto& column : columns::figures())
        if (const auto value = number (column, figureLimit))
            song.figures[column] = (float) *value;

    // Only checks, with a tighter limit and no empty cells; the levels themselves are stored by
    // the loop above.
    for (const auto& column : columns::contour())
        if (! number (column, contourLimitDb))
            fail (column, "every song needs its whole tone contour");

    return song;
}

juce::String RowReader::text (const std::string& column) const
{
    const auto& bytes = cells.at (column);
    const auto decoded = json::textOf (bytes);

    // Compared before trimming, which would change the count by itself.
    if (decoded.getNumBytesAsUTF8() != bytes.size())
        fail (column, "the text is not UTF-8");

    return decoded.trim();
}

juce::String RowReader::artist() const
{
    auto name = text (columns::artist);

    if (name.getNumBytesAsUTF8() > maximumNameBytes)
        fail (columns::artist, "the name is longer than " + juce::String (maximumNameBytes) + " bytes");

    if (name == HitStrands::numberOnesName)
        fail (columns::artist, name.quoted() + " is kept for the songs whose peak is 1");

    return name;
}

std::optional<std::size_t> RowReader::choice (const std::string& column, std::span<const char* const> names) const
{
    const auto name = text (column);

    if (name.isEmpty())
        return {};

    const auto found = std::find (names.begin(), names.end(), name);

    if (found == names.end())
    {
        juce::StringArray known (names.data(), (int) names.size());
        known.removeEmptyStrings();
        fail (column, name.quoted() + " is not one of " + known.joinIntoString (", "));
    }

    return (std::size_t) (found - names.begin());
}

std::optional<double> RowReader::number (const std::string& column, double limit) const
{
    const auto cell = text (column);

    if (cell.isEmpty())
        return {};

    // The whole cell must be used up: "1.2.3" stops at the second point, short of the end, and is
    // refused.
    std::istringstream stream (cell.toStdString());
    // Keeps the point as decimal sign whatever the global locale is.
    stream.imbue (std::locale::classic());
    auto value = 0.0;

    // Some libraries would also read "nan", "inf" and hexadecimal.
    if (! cell.containsOnly ("0123456789+-.eE") || ! (stream >> value) || ! stream.eof())
        fail (column, cell.quoted() + " is not a number");

    // The limit itself is allowed, with either sign.
    if (std::abs (value) > limit)
        fail (column, cell + " is out of range");

    return value;
}

int RowReader::wholeNumber (const std::string& column, int maximum) const
{
    const auto value = number (column, maximum).value_or (0.0);

    // number has already bounded the size, so the cast below fits; -5 and 12.5 are refused here,
    // while "1e3" passes as 1000 where the maximum allows it.
    if (value < 0.0 || value > std::floor (value))
        fail (column, text (column) + " is not a whole number from 0 to " + juce::String (maximum));

    return (int) value;
}

void RowReader::fail (const std::string& column, const juce::String& problem) const
{
    throw csv::Error (place, column, problem.toStdString());
}
