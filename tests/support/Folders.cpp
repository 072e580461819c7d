/*
 * Locates the source tree and the recordings beside it, and ties a temporary folder to an object's
 * life.
 */
#include "support/Folders.h"

namespace test
{
juce::File projectFolder()
{
    return juce::File (AURALYX_PROJECT_DIR);
}

juce::File takesFolder()
{
    return projectFolder().getSiblingFile ("shared").getChildFile ("takes");
}

// The random name keeps tests that run at once apart.
ScratchFolder::ScratchFolder()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getChildFile ("auralyx-test-" + juce::Uuid().toString()))
{
    folder.createDirectory();
}

ScratchFolder::~ScratchFolder()
{
    folder.deleteRecursively();
}
} // namespace test
