/*
 * Runs the artwork program as a child process and checks its exit code, its messages and the
 * pictures it writes against the embedded ones.
 */
#include "Pictures.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace
{
struct Outcome
{
    juce::uint32 exitCode;
    std::string output;
};

Outcome runArtwork (juce::StringArray arguments)
{
    arguments.insert (0, AURALYX_ARTWORK_PROGRAM);

    juce::ChildProcess process;
    // An ASSERT would not compile here, because the function returns a value.
    EXPECT_TRUE (process.start (arguments));
    // Reading to the end comes before waiting, since a child that fills the pipe would block and
    // never exit.
    const auto output = process.readAllProcessOutput().toStdString();
    process.waitForProcessToFinish (-1);
    return { process.getExitCode(), output };
}
} // namespace

TEST (ArtworkProgram, DrawsThePicturesThatAreEmbedded)
{
    const test::ScratchFolder scratch;
    const auto folder = scratch / "pictures";
    ASSERT_EQ (runArtwork ({ folder.getFullPathName() }).exitCode, 0u);

    const auto files = folder.findChildFiles (juce::File::findFiles, false);
    // The loop checks just the files it finds, so the count catches a picture that was not drawn.
    EXPECT_EQ (files.size(), 9);

    for (const auto& file : files)
    {
        SCOPED_TRACE (file.getFileName());
        const auto drawn = juce::ImageFileFormat::loadFrom (file);
        const auto embedded = test::embeddedPicture (file.getFileName());
        ASSERT_TRUE (drawn.isValid());
        // Also fails for a name without an embedded picture, and guards the pixel comparison,
        // which needs equal sizes.
        ASSERT_EQ (drawn.getBounds(), embedded.getBounds());

        // Maths libraries and JPEG encoders round differently from one system to the next.
        EXPECT_LE (test::greatestDifference (drawn, embedded), file.hasFileExtension ("png") ? 2 : 24);
    }
}

TEST (ArtworkProgram, FailsWithoutAFolderItCanWriteTo)
{
    const auto bare = runArtwork ({});
    EXPECT_EQ (bare.exitCode, 2u);
    EXPECT_THAT (bare.output, testing::HasSubstr ("Usage"));

    const test::ScratchFolder scratch;
    const auto file = scratch / "not-a-folder";
    ASSERT_TRUE (file.create().wasOk());

    const auto blocked = runArtwork ({ file.getFullPathName() });
    EXPECT_EQ (blocked.exitCode, 1u);
    EXPECT_THAT (blocked.output, testing::HasSubstr ("cannot write"));
}
