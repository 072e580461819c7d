/*
 * Turns an argument list into one of two jobs, compiling data files from a song table or measuring
 * audio into such a table, and the outcome into an exit code. A std::runtime_error from either job
 * becomes a message on the error stream. The closing summary of a job is printed only after its
 * save has returned, so it stands for files that were written.
 */
#include "ReferenceCommands.h"

#include "compile/DataFiles.h"
#include "measure/Manifest.h"

namespace referenceCommands
{
namespace
{
enum ExitCode
{
    // The values count up from 0, so the order of these names fixes the exit codes.
    done,
    failed,
    notUnderstood
};

constexpr auto usage = "Usage: auralyx-reference compile SONGS.csv OUT_DIR\n"
                       "  Makes the eight reference data files from a table of measured songs.\n"
                       "       auralyx-reference measure MANIFEST.csv OUT.csv\n"
                       "  Makes such a table from audio files. The manifest's columns are\n"
                       "  vocal,beat,artist,title,genre,register,year,peak.\n";

juce::File fileAt (const juce::String& path)
{
    // getChildFile returns an absolute path as it is; only a relative one is resolved against the
    // working directory.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

void compile (const juce::File& table, const juce::File& folder, std::ostream& out)
{
    const auto songs = songTable::load (table);
    const auto files = dataFiles::compile (songs);
    dataFiles::save (files, folder);

    out << "Compiled " << songs.size() << " songs into " << files.size() << " files in " << folder.getFullPathName()
        << '\n';
}

void measure (const juce::File& manifestFile, const juce::File& table, std::ostream& out)
{
    const auto songs = manifest::measure (manifestFile, out);
    // A list of one file lets the table go through the same draft-then-replace save as the data
    // files.
    dataFiles::save ({ { table.getFileName(), songTable::format (songs) } }, table.getParentDirectory());

    out << "Measured " << songs.size() << (songs.size() == 1 ? " song" : " songs") << " into "
        << table.getFullPathName() << '\n';
}
} // namespace

int run (const juce::StringArray& arguments, std::ostream& out, std::ostream& errors)
{
    try
    {
        // StringArray gives an empty string for an index out of range, so an empty list can be
        // tested too. A known command with the wrong number of arguments falls through to the
        // usage text.
        if (arguments[0] == "compile" && arguments.size() == 3)
        {
            compile (fileAt (arguments[1]), fileAt (arguments[2]), out);
            return done;
        }

        if (arguments[0] == "measure" && arguments.size() == 3)
        {
            measure (fileAt (arguments[1]), fileAt (arguments[2]), out);
            return done;
        }
    }
    catch (const std::runtime_error& error)
    {
        errors << "auralyx-reference: " << error.what() << '\n';
        return failed;
    }

    const auto askedForHelp = arguments[0] == "--help";
    (askedForHelp ? out : errors) << usage;
    return askedForHelp ? done : notUnderstood;
}
} // namespace referenceCommands
