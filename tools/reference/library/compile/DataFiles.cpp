/*
 * Builds the reference files in memory from one population of songs and saves them in two passes.
 * The first writes and checks a temporary draft for each target; the second replaces the targets,
 * and starts only when every draft has passed.
 */
#include "compile/DataFiles.h"

#include "compile/Writers.h"

#include <list>

namespace dataFiles
{
namespace
{
void require (bool succeeded, const juce::File& file)
{
    if (! succeeded)
        throw std::runtime_error (file.getFullPathName().toStdString() + ": cannot be written");
}

bool writeInFull (const juce::File& file, const std::string& bytes)
{
    juce::FileOutputStream out (file);

    if (! out.openedOk() || ! out.write (bytes.data(), bytes.size()))
        return false;

    out.flush();
    // Buffered data can fail as late as the flush, so the status and the size on disk are checked
    // after it.
    return out.getStatus().wasOk() && file.getSize() == (juce::int64) bytes.size();
}
} // namespace

Files compile (const std::vector<SongRow>& songs)
{
    const Population all (songs);

    return { { "lanes_corrected.json", writeLanes (all) },
             { "lanes_register_corrected.json", writeRegisterLanes (all) },
             { "hit_strands.bin", writeSongFile (all) },
             { "artist_reference.json", writeArtistReference (all) },
             { "crest_reference.json", writeCrestReference (all) },
             { "vocal_level_reference.json", writeVocalLevelReference (all) },
             { "wse_reference.json", writeMetricReference (all) },
             { "eq_reference.json", writeEqReference (all) } };
}

void save (const Files& files, const juce::File& folder)
{
    require (folder.createDirectory().wasOk(), folder);

    // A TemporaryFile cannot be copied, and a list never moves its elements. Each draft deletes
    // its temporary file when it is destroyed, so a throw leaves no drafts behind.
    std::list<juce::TemporaryFile> drafts;

    for (const auto& [name, bytes] : files)
    {
        const auto target = folder.getChildFile (name);
        require (! target.isDirectory() && writeInFull (drafts.emplace_back (target).getFile(), bytes), target);
    }

    for (const auto& draft : drafts)
        require (draft.overwriteTargetFileWithTemporary(), draft.getTargetFile());
}
} // namespace dataFiles
