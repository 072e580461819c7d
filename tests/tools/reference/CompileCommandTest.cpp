/*
 * Runs the compile command in-process through referenceCommands::run and checks its exit code, its
 * messages and the folder it leaves behind. Success means that the output matches the data kept in
 * the project byte for byte; failure must leave an earlier output as it was. Both streams belong
 * to the fixture and collect text over all runs of one test, so later checks see earlier messages
 * too.
 */
#include "compile/DataFiles.h"
#include "ReferenceCommands.h"
#include "Tables.h"

#include <gmock/gmock.h>

#include <sstream>

namespace
{
dataFiles::Files filesIn (const juce::File& folder)
{
    dataFiles::Files files;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        files[file.getFileName()].assign (bytes.begin(), bytes.end());
    }

    return files;
}

struct CompileCommand : testing::Test
{
    int compile (const juce::File& table)
    {
        return referenceCommands::run ({ "compile", table.getFullPathName(), output.getFullPathName() }, out, errors);
    }

    const test::ScratchFolder scratch;
    const juce::File output = scratch / "data";
    std::ostringstream out, errors;
};
} // namespace

TEST_F (CompileCommand, ReproducesTheCommittedData)
{
    ASSERT_EQ (compile (test::committedTable()), 0) << errors.str();

    // Not const, because operator[] adds an empty entry for a name it lacks. A compiled file
    // without a counterpart then fails the comparison instead of throwing.
    auto committed = filesIn (test::projectFolder().getChildFile ("resources/data"));
    const auto compiled = filesIn (output);
    EXPECT_EQ (compiled.size(), 8u);

    for (const auto& [name, bytes] : compiled)
        EXPECT_TRUE (bytes == committed[name]) << name << " does not match songs.csv; see resources/README.md";
}

TEST_F (CompileCommand, ChangesNoFileWhenItFails)
{
    const dataFiles::Files before { { "artist_reference.json", "old" } };
    dataFiles::save (before, output);

    const auto table = scratch / "songs.csv";
    EXPECT_EQ (compile (table), 1);
    EXPECT_THAT (errors.str(), testing::HasSubstr ("songs.csv: cannot be read"));

    table.replaceWithText (test::committedTable().loadFileAsString().replaceFirstOccurrenceOf (",pop,", ",polka,"));
    EXPECT_EQ (compile (table), 1);
    EXPECT_THAT (errors.str(), testing::HasSubstr ("songs.csv: row 3, column genre: \"polka\" is not one of pop, "));

    // A folder in the place of a target file makes that write fail although the table is good.
    // filesIn lists files only, so the comparison below still expects just the one old file.
    output.getChildFile ("wse_reference.json").createDirectory();
    EXPECT_EQ (compile (test::committedTable()), 1);
    EXPECT_THAT (errors.str(), testing::HasSubstr ("wse_reference.json: cannot be written"));

    EXPECT_EQ (filesIn (output), before);
    EXPECT_EQ (out.str(), "");
}

TEST_F (CompileCommand, ShowsItsUsageWhenNotUnderstood)
{
    // Exit code 2 stands for arguments that were not understood, 1 for a command that ran and
    // failed.
    EXPECT_EQ (referenceCommands::run ({}, out, errors), 2);
    EXPECT_EQ (referenceCommands::run ({ "compile", "songs.csv" }, out, errors), 2);
    EXPECT_THAT (errors.str(), testing::StartsWith ("Usage: "));
}
