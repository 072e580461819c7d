/*
 * Writes short audio files and a manifest into a scratch folder, runs the measure command on them
 * and looks at the table that it writes. One test reads the table back with the same loader that
 * compile relies on, the other feeds in bad rows and expects an error that names the cell. Streams
 * are emptied before each run, so messages belong to the latest run alone.
 */
#include "ReferenceCommands.h"
#include "support/Folders.h"
#include "support/signals/Song.h"
#include "table/SongTable.h"
#include "tools/host/AudioFixtures.h"

#include <gmock/gmock.h>

#include <sstream>

using testing::HasSubstr;
using testing::IsNan;

namespace
{
struct Measure : testing::Test
{
    int run (const juce::String& rows, const juce::String& header = "vocal,beat,artist,title,genre,register,year,peak")
    {
        const auto manifest = folder / "manifest.csv";
        manifest.replaceWithText (header + "\n" + rows);
        out.str ({});
        errors.str ({});
        return referenceCommands::run ({ "measure", manifest.getFullPathName(), table.getFullPathName() }, out, errors);
    }

    const test::ScratchFolder folder;
    const juce::File table = folder / "songs.csv";
    std::ostringstream out, errors;
};
} // namespace

TEST_F (Measure, WritesATableThatCompileCanRead)
{
    const auto song = signals::song (8.0);
    test::writeAudio (folder / "vocal.wav", song.vocal, song.sampleRate);
    const auto beat = test::writeAudio (folder / "beat.wav", song.beat, song.sampleRate);
    test::writeAudio (folder / "note.wav", test::sine (440.0, 1.0, 44100.0, 1), 44100.0);

    // The vocal is named relative to the manifest's folder and the beat by its full path; both
    // have to work. The quotes keep the comma inside the artist's name.
    const auto firstRow = "vocal.wav," + beat.getFullPathName() + ",\"Ash, Elm\",One,pop,low,1999,1\n";
    ASSERT_EQ (run (firstRow + "note.wav,,,,,,,\n"), 0) << errors.str();
    EXPECT_THAT (out.str(), HasSubstr ("2/2 note 10%"));

    const auto songs = songTable::load (table);
    ASSERT_EQ (songs.size(), 2u);
    EXPECT_EQ (std::tuple (songs[0].artist, songs[0].genre, songs[0].vocalRegister, songs[0].year, songs[0].peak),
               std::tuple ("Ash, Elm", "pop", VocalRegister::low, 1999, 1));
    EXPECT_TRUE (std::isfinite (songs[0].figure ("level.vs_beat_db")));
    EXPECT_THAT (songs[0].figure ("space.wet100_median_db"), IsNan()) << "too few phrases";

    // Nothing of the first song is left in the second.
    EXPECT_FLOAT_EQ (songs[1].figure ("seconds"), 1.0f);
    EXPECT_THAT (songs[1].figure ("dynamics.crest_db"), IsNan());
    // A 440 Hz sine has next to nothing at 4 kHz, so any tone left over from the first song would
    // shrink this gap.
    EXPECT_GT (songs[1].figure ("contour.400"), songs[1].figure ("contour.4000") + 60.0f);
}

TEST_F (Measure, NamesABadRowAndLeavesTheTableAlone)
{
    test::writeAudio (folder / "good.wav", test::sine (440.0, 0.2, 44100.0, 1), 44100.0);
    test::writeAudio (folder / "blip.wav", test::sine (440.0, 0.1, 44100.0, 1), 44100.0);
    (folder / "text.wav").replaceWithText ("not audio");
    table.replaceWithText ("as it was");

    // The header is row 1 and a good song is row 2, so each bad row is row 3. "good.wav,,," has
    // four cells and ends just before genre, the fifth column.
    const std::pair<const char*, const char*> cases[] {
        { ",,Ash,,,,,", "row 3, column vocal" },
        { "missing.wav,,,,,,,", "row 3, column vocal" },
        { "text.wav,,,,,,,", "row 3, column vocal" },
        { "good.wav,text.wav,,,,,,", "row 3, column beat" },
        { "good.wav,,,,polka,,,", "row 3, column genre" },
        { "good.wav,,,", "row 3, column genre" },
        { "blip.wav,,,,,,,", "row 3, column vocal: the vocal is too quiet or too short" },
    };

    for (const auto& [row, place] : cases)
    {
        EXPECT_EQ (run (juce::String ("good.wav,,,,,,,\n") + row), 1) << row;
        EXPECT_THAT (errors.str(), HasSubstr (place));
    }

    // The header is checked too: with vocal alone, beat is the column that is missed.
    EXPECT_EQ (run ("good.wav", "vocal"), 1);
    EXPECT_THAT (errors.str(), HasSubstr ("row 1, column beat"));
    // Row 2 was good in each of the runs above, so a table written song by song would have
    // replaced this text.
    EXPECT_EQ (table.loadFileAsString(), "as it was");
}
