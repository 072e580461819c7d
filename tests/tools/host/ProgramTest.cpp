/*
 * Runs the host program on audio written by the tests and checks its exit code and printed lines.
 * The fixture moves into a scratch folder, so files can be named by relative paths, and run()
 * returns the lines and leaves the exit code in a member that the next run overwrites. A graded
 * run prints the score first and then the seven tabs in a fixed order, which lets the tests pick
 * lines by index.
 */
#include "support/Folders.h"
#include "support/signals/Song.h"
#include "tools/host/AudioFixtures.h"

#include <gmock/gmock.h>

using testing::ElementsAre, testing::HasSubstr, testing::StartsWith;

namespace
{
/** Runs auralyx-host from an empty working directory. */
class HostProgram : public testing::Test
{
protected:
    HostProgram() { folder.get().setAsCurrentWorkingDirectory(); }
    // Moves out before the members are destroyed, the scratch folder among them.
    ~HostProgram() override { previousFolder.setAsCurrentWorkingDirectory(); }

    /** Returns the lines of one stream. The pictures option keeps it offline on a machine with a display. */
    std::vector<std::string> run (juce::StringArray arguments, int stream = juce::ChildProcess::wantStdOut)
    {
        juce::StringArray command { AURALYX_HOST_PROGRAM, "--pictures", "pictures" };
        command.addArray (arguments);

        juce::ChildProcess process;
        process.start (command, stream);
        std::vector<std::string> lines;

        // Without the trim, the last line break would add an empty line and upset the test that
        // allows exactly one.
        for (const auto& line : juce::StringArray::fromLines (process.readAllProcessOutput().trimEnd()))
            lines.push_back (line.toStdString());

        // Comes after the reading, so that a full pipe cannot hold the child up. The exit code is
        // final only once it has exited.
        process.waitForProcessToFinish (-1);
        exitCode = process.getExitCode();
        return lines;
    }

    // Set before the constructor's body runs, so it still holds the old directory.
    const juce::File previousFolder = juce::File::getCurrentWorkingDirectory();
    const test::ScratchFolder folder;
    juce::uint32 exitCode = 0;
};
} // namespace

TEST_F (HostProgram, WithoutFilesItGradesTheGeneratedSinger)
{
    const auto lines = run ({});

    EXPECT_EQ (exitCode, 0u);
    // Guards the eight iterator steps below.
    ASSERT_GE (lines.size(), 8u);
    EXPECT_THAT (
        std::vector (lines.begin(), lines.begin() + 8),
        ElementsAre (
            testing::AllOf (StartsWith ("Score "), testing::EndsWith (" Excellent")),
            "TONE  WITH THE HITS  Tone sits with the hits", "DYNAMICS  WITH THE HITS  Compression sits with the hits",
            "LEVEL  WITH THE HITS  Vocal sits with the hits in the beat", "RECORDING  WITH THE HITS  Clean recording",
            "WIDTH  WITH THE HITS  Width sits with the hits", "SPACE  WITH THE HITS  Space sits with the hits",
            "ESSES  WITH THE HITS  Esses sit with the hits"));
}

TEST_F (HostProgram, GradesFilesAtRelativePathsInTheChosenLane)
{
    auto beat = signals::beat (10.0, 44100.0);
    // Raises the beat by 12 dB, which is what buries the vocal.
    beat.applyGain (4.0f);
    test::writeAudio (folder / juce::String::fromUTF8 ("Zoë's take.flac"), signals::vocal (10.0, 48000.0), 48000.0);
    test::writeAudio (folder / "beat.wav", beat, 44100.0);

    // The option stands between the two files. The first file is the vocal and the second the
    // beat, here at another sample rate.
    const auto lines = run ({ juce::String::fromUTF8 ("Zoë's take.flac"), "--lane", "pop", "./beat.wav" });

    ASSERT_GE (lines.size(), 8u);
    EXPECT_THAT (lines[1], HasSubstr ("pop hits"));
    EXPECT_THAT (lines[3], HasSubstr ("buried under the beat  Bring the vocal up"));
}

TEST_F (HostProgram, RawModeHearsTheReverbAsARoom)
{
    // Raises the wet level from -20.5 to -14.5 dB.
    test::writeAudio (folder / "vocal.wav", signals::vocal (20.0, 48000.0, { .reverbDb = 6.0f }), 48000.0);

    EXPECT_THAT (run ({ "vocal.wav", "--raw" }),
                 testing::Contains (StartsWith ("RECORDING  FIX  Room in the recording")));
}

TEST_F (HostProgram, SilenceHasNoScore)
{
    test::writeAudio (folder / "silence.wav", test::sine (0.0, 1.0, 48000.0, 1), 48000.0);
    const auto lines = run ({ "silence.wav" });

    EXPECT_EQ (exitCode, 0u);
    ASSERT_GE (lines.size(), 8u);
    EXPECT_EQ (lines[0], "Score --");
    EXPECT_EQ (lines[1], "TONE  LISTENING  Listening to the tone  Play a few seconds of singing");
}

TEST_F (HostProgram, BadInputGetsOneLineAndAFailure)
{
    (folder / "lyrics.txt").replaceWithText ("These are only the words.");

    // The three files in the last case do not exist, so their number has to be refused before a
    // missing file is.
    const std::pair<juce::StringArray, const char*> cases[] {
        { { "lyrics.txt" }, "lyrics.txt is not a WAV" },
        { { "--lane", "Polka" }, "unknown lane \"Polka\"; the lanes are All Hits, " },
        { { "--lane" }, "--lane needs a value" },
        { { "--loud" }, "unknown option --loud" },
        { { "a.wav", "b.wav", "c.wav" }, "one file too many: c.wav" },
    };

    for (const auto& [arguments, complaint] : cases)
    {
        // Both streams are read together, so the single matcher allows one line in total.
        EXPECT_THAT (run (arguments, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr),
                     ElementsAre (HasSubstr (complaint)));
        EXPECT_EQ (exitCode, 1u) << complaint;
    }
}
