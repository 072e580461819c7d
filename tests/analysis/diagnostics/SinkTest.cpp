/*
 * Checks what reaches the log file and the system log. The file tests read back what FileSink
 * wrote, first from two threads at once and then around the size limit; the last test compares the
 * recorded calls of UnifiedLogSink.
 */
#include "analysis/diagnostics/FileSink.h"
#include "analysis/diagnostics/UnifiedLogSink.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <thread>

TEST (FileSink, WritesWholeStampedLinesFromSeveralThreads)
{
    const test::ScratchFolder folder;
    // None of these folders exist yet, so the sink has to create them.
    const auto file = folder / "not/there/yet/Auralyx.log";
    const auto name = juce::String::fromUTF8 ("Zo\xc3\xab");
    diag::FileSink sink (file);

    const auto writeLines = [&]
    {
        // The carriage return must not reach the file, while the two-byte letter in the name has
        // to survive.
        for (int i = 0; i < 100; ++i)
            sink.write (diag::Topic::sidechain, name + "\r sings");
    };

    std::thread other (writeLines);
    writeLines();
    other.join();

    auto lines = juce::StringArray::fromTokens (file.loadFileAsString().trimEnd(), "\n", "");
    EXPECT_EQ (lines.size(), 200);

    for (const auto& line : lines)
        ASSERT_TRUE (line.matchesWildcard ("20?\?-?\?-?? ??:??:?? [sidechain] " + name + " sings", false)) << line;
}

TEST (FileSink, MovesTheFileAsideOnceItIsOverOneMebibyte)
{
    const test::ScratchFolder folder;
    const auto file = folder / "Auralyx.log", old = folder / "Auralyx.old";
    // Exactly at the limit, so the first line is still appended. That takes the file over it, and
    // the second write moves it aside, replacing the older one.
    ASSERT_TRUE (file.replaceWithText (juce::String::repeatedString ("x", 1024 * 1024)));
    ASSERT_TRUE (old.replaceWithText ("older"));
    diag::FileSink sink (file);

    sink.write (diag::Topic::host, "first");
    EXPECT_EQ (old.loadFileAsString(), "older");

    sink.write (diag::Topic::host, "second");
    EXPECT_TRUE (old.loadFileAsString().endsWith ("[host] first\n"));
    EXPECT_EQ (file.loadFileAsString().fromFirstOccurrenceOf ("[", true, false), "[host] second\n");
}

#if ! JUCE_MAC
TEST (UnifiedLogSink, SendsEachTopicToItsOwnCategoryAsPublicText)
{
    using testing::ElementsAre;
    using testing::FieldsAre;

    test::unifiedLogs.clear();
    diag::UnifiedLogSink sink;
    sink.write (diag::Topic::sidechain, "100%s wet");
    sink.write (diag::Topic::host, "loaded");

    constexpr auto subsystem = "com.qorvaudio.auralyx";
    // The text is passed as an argument and not as the format, so its %s stays as it is. The
    // records are grouped by category, not in the order of writing.
    EXPECT_THAT (test::unifiedLogs,
                 ElementsAre (FieldsAre (subsystem, "host", ElementsAre (FieldsAre ("%{public}s", "loaded"))),
                              FieldsAre (subsystem, "sidechain", ElementsAre (FieldsAre ("%{public}s", "100%s wet")))));
}
#endif
