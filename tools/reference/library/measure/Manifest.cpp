/*
 * Turns a list of audio files into rows of the song table. Parsing comes first and covers the
 * whole list, so a wrong path in the last row shows up before any slow analysis; then each song is
 * loaded, played through one shared engine and read out. Entry carries the row number along, so
 * that errors found while measuring can still name their row.
 */
#include "measure/Manifest.h"

#include "measure/SongFigures.h"
#include "playback/Analyse.h"
#include "playback/AudioFiles.h"
#include "playback/ProgressLine.h"
#include "table/ParseFile.h"
#include "table/RowReader.h"

namespace manifest
{
namespace
{
constexpr auto vocalColumn = "vocal";
constexpr auto beatColumn = "beat";

struct Entry
{
    // Counted from 1 with the header as row 1, as in csv::Error.
    std::size_t rowNumber;
    juce::File vocal, beat;
    SongRow song;
};

/** juce::File() for an empty cell. */
juce::File audioFileIn (const RowReader& row, const char* column, const juce::File& folder)
{
    const auto path = row.text (column);

    if (path.isEmpty())
        return {};

    // getChildFile returns an absolute path as it is and resolves others against the folder, so
    // both kinds work.
    auto file = folder.getChildFile (path);

    if (! file.existsAsFile())
        row.fail (column, "there is no file " + file.getFullPathName());

    return file;
}

std::vector<Entry> parse (std::string_view text, const juce::File& folder)
{
    const auto rows = csv::parse (text);
    // This also rejects a text without any rows, so rows.front() below exists.
    csv::requireColumns (rows, { vocalColumn, beatColumn, columns::artist, columns::title, columns::genre,
                                 columns::vocalRegister, columns::year, columns::peak });
    std::vector<Entry> entries;

    // Blank rows are skipped but still counted, which keeps the numbers in messages equal to those
    // in the list. Row 2, the first after the header, is rows[1].
    for (std::size_t number = 2; number <= rows.size(); ++number)
    {
        if (rows[number - 1].empty())
            continue;

        const RowReader row (rows.front(), rows[number - 1], number);

        // audioFileIn accepts an empty cell, which is right for the beat only, so the vocal is
        // checked here.
        if (row.text (vocalColumn).isEmpty())
            row.fail (vocalColumn, "every song needs a vocal");

        entries.push_back ({ number, audioFileIn (row, vocalColumn, folder), audioFileIn (row, beatColumn, folder),
                             row.readDescription() });
    }

    // Row 2 is named because the first song would stand there.
    if (entries.empty())
        throw csv::Error (2, vocalColumn, "the manifest has no rows");

    return entries;
}

playback::Take takeOf (const Entry& entry)
{
    playback::Take take;
    const auto result = playback::loadTake (entry.vocal, entry.beat, take);

    // The message tells which file failed only by starting with its path. The space after the path
    // keeps a beat whose path merely begins with the vocal's, such as a.wav.wav beside a.wav, from
    // being taken for the vocal. Whatever does not match is put down to the beat.
    if (const auto& problem = result.getErrorMessage(); result.failed())
        throw csv::Error (entry.rowNumber,
                          problem.startsWith (entry.vocal.getFullPathName() + " ") ? vocalColumn : beatColumn,
                          problem.toStdString());

    return take;
}

std::vector<SongRow> measureAll (const std::vector<Entry>& entries, std::ostream& progress)
{
    const auto engine = std::make_unique<AnalysisEngine>();
    std::vector<SongRow> songs;

    for (const auto& entry : entries)
    {
        const auto take = takeOf (entry);
        // The place of the song in the list, such as 3/12, as songs holds only those already
        // finished.
        const auto count = juce::String (songs.size() + 1) + "/" + juce::String (entries.size());
        playback::analyse (*engine, take, playback::ProgressLine (count + " " + take.name, progress));
        // The engine is shared, so its figures must be taken before the next song is played. The
        // first band is enough for the test below, because addContour writes either the whole
        // curve or none of it.
        songs.emplace_back (entry.song).figures = songFigures (*engine);

        // Without a contour the table would be written, only for compile to refuse it.
        if (std::isnan (songs.back().contour().front()))
            throw csv::Error (entry.rowNumber, vocalColumn, "the vocal is too quiet or too short to measure");
    }

    return songs;
}
} // namespace

std::vector<SongRow> measure (const juce::File& file, std::ostream& progress)
{
    return parseFile (file, [&] (std::string_view text)
                      { return measureAll (parse (text, file.getParentDirectory()), progress); });
}
} // namespace manifest
