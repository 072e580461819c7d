/*
 * Checks that the preferences survive the way to the settings file and back. Constructing a
 * UiPrefs reads the file and save() writes it, so a test prepares a file, constructs one, and
 * often constructs a second to see what reached the disk. The fixture redirects the user folder to
 * a scratch folder, which keeps the real settings out of it.
 */
#include "ui/look/UiPrefs.h"
#include "analysis/UserFolder.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace
{
// Builds the settings as XML. Names and values go in unescaped, so they must not contain quotes,
// ampersands or angle brackets.
juce::String settingsText (std::initializer_list<std::pair<const char*, const char*>> values)
{
    juce::String text ("<?xml version=\"1.0\"?><PROPERTIES>");

    for (const auto& [name, value] : values)
        text << "<VALUE name=\"" << name << "\" val=\"" << value << "\"/>";

    return text + "</PROPERTIES>";
}

void write (const juce::File& file, const juce::String& text)
{
    // create() also makes the parent folders, which a new scratch folder doesn't have yet.
    ASSERT_TRUE (file.create() && file.replaceWithText (text));
}

// Gathers the preferences into one comparable value. A new preference has to be added here and to
// the defaults below in the same position, or these tests won't notice it.
auto fieldsOf (const UiPrefs& p)
{
    return std::tuple (p.tips, p.hoverHelp, p.vazar, p.legends, p.palette, p.textSize, p.tourDone, p.useSeconds,
                       p.useDay.toStdString(), p.useDaySeconds, p.useDays, p.rateAsks, p.rated);
}

const auto defaults = std::tuple (false, true, true, true, 0, 0, false, 0.0, std::string(), 0.0, 0, 0, false);

struct SettingsFile : testing::Test
{
    SettingsFile() { userFolder::redirect (root.get()); }
    // Runs before the members are destroyed, so the redirection has ended by the time the scratch
    // folder goes.
    ~SettingsFile() override { userFolder::redirect (rootBefore); }

    // Initialised before the constructor's body redirects the folder, so it holds the root to
    // return to.
    const juce::File rootBefore = userFolder::root();
    const test::ScratchFolder root;
    const juce::File current = root / "QORV Audio/Auralyx/Auralyx.settings";
    const juce::File legacy = root / "QORV Audio/zelvra.settings";
};

TEST_F (SettingsFile, EveryKeyIsReadAndWrittenAndOtherKeysSurvive)
{
    // Each value differs from its default, so a key that is not read shows up in the comparison.
    write (current, settingsText ({ { "tips", "1" },
                                    { "hoverHelp", "0" },
                                    { "vazar", "0" },
                                    { "legends", "0" },
                                    { "palette", "3" },
                                    { "textSize", "1" },
                                    { "tourDone", "1" },
                                    { "useSeconds", "90.5" },
                                    { "useDay", "2025-03-01" },
                                    { "useDaySeconds", "12.25" },
                                    { "useDays", "4" },
                                    { "rateAsks", "2" },
                                    { "rated", "1" } }));
    const UiPrefs loaded;
    EXPECT_EQ (fieldsOf (loaded),
               std::tuple (true, false, false, false, 3, 1, true, 90.5, "2025-03-01", 12.25, 4, 2, true));

    // The file is replaced after loading, so what is read back below must come from save(). The 13
    // known keys and the foreign one make 14 elements.
    write (current, settingsText ({ { "fromANewerVersion", "kept" } }));
    loaded.save();

    EXPECT_EQ (fieldsOf (UiPrefs()), fieldsOf (loaded));
    EXPECT_EQ (juce::parseXML (current)->getNumChildElements(), 14);
    EXPECT_TRUE (current.loadFileAsString().contains ("<VALUE name=\"tips\" val=\"1\"/>"));
}

TEST_F (SettingsFile, AMissingOrCorruptFileLeavesTheDefaultsAndIsReplacedOnSaving)
{
    EXPECT_EQ (fieldsOf (UiPrefs()), defaults);
    EXPECT_FALSE (current.exists()) << "reading writes nothing";

    // In turn: an empty file, text that is not XML, XML cut off in the middle, and sound XML with
    // a different root element.
    for (const auto* text : { "", "\x01\x02 no XML", "<PROPERTIES><VALUE name=\"tips\" val=\"1", "<OTHER/>" })
    {
        write (current, text);
        UiPrefs prefs;
        EXPECT_EQ (fieldsOf (prefs), defaults) << text;

        prefs.rated = true;
        prefs.save();
        EXPECT_TRUE (UiPrefs().rated) << text;
    }
}

TEST_F (SettingsFile, AFailedSaveKeepsTheValuesInMemory)
{
    // With a file in place of the folder, the settings file can't be created, so saving fails
    // whatever the user's rights.
    write (current.getParentDirectory(), "a file where the folder should be");

    UiPrefs prefs;
    prefs.tips = true;
    prefs.save();

    EXPECT_TRUE (prefs.tips);
    EXPECT_EQ (fieldsOf (UiPrefs()), defaults);
}

TEST_F (SettingsFile, AReadOnlyFileIsReadAndLeftAlone)
{
    write (current, settingsText ({ { "palette", "2" } }));
    ASSERT_TRUE (current.setReadOnly (true));

    // Some users, such as root, can write despite the read-only flag, and then the case can't be
    // set up.
    if (current.hasWriteAccess())
        GTEST_SKIP() << "this user may write to any file";

    UiPrefs prefs;
    prefs.palette += 1;
    prefs.save();

    // The 3 lives in memory alone; the file still says 2.
    EXPECT_EQ (prefs.palette, 3);
    EXPECT_EQ (UiPrefs().palette, 2);
}

TEST_F (SettingsFile, IndicesOutOfRangeAreClampedForUse)
{
    write (current, settingsText ({ { "palette", "7" }, { "textSize", "5" } }));
    // The palette keeps the number it read and is limited to 0 to 4 on use, while the text size is
    // already limited to 0 to 2 when read.
    EXPECT_EQ (UiPrefs().palette, 7);
    EXPECT_EQ (UiPrefs().paletteIndex(), 4);
    EXPECT_EQ (UiPrefs().textSize, 2);

    write (current, settingsText ({ { "palette", "-3" }, { "textSize", "-1" } }));
    EXPECT_EQ (UiPrefs().paletteIndex(), 0);
    EXPECT_EQ (UiPrefs().textSize, 0);
}

TEST_F (SettingsFile, TheSharedFileIsMovedOnlyIfItIsOursAndWeHaveNoOther)
{
    // Without the hoverHelp key the old file is not taken for ours, so it stays and the defaults
    // apply.
    write (legacy, settingsText ({ { "palette", "1" } }));
    EXPECT_EQ (UiPrefs().palette, 0);
    EXPECT_TRUE (legacy.exists());

    // With that key, constructing the preferences takes the values over and removes the old file.
    write (legacy, settingsText ({ { "palette", "2" }, { "hoverHelp", "1" } }));
    EXPECT_EQ (UiPrefs().palette, 2);
    EXPECT_FALSE (legacy.exists());

    // The settings now have a file of their own, so the old one is neither read nor removed, and
    // the palette stays 2.
    write (legacy, settingsText ({ { "palette", "3" }, { "hoverHelp", "1" } }));
    EXPECT_EQ (UiPrefs().palette, 2);
    EXPECT_TRUE (legacy.exists());
}
} // namespace
