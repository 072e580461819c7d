/*
 * Opens the settings panel in a callout, clicks it at fixed points and checks what is saved,
 * announced and drawn. Each onChange adds a newly built UiPrefs to saved, which reads the file and
 * so shows whether saving came before the announcement. The other callbacks go into calls as text,
 * in the order they arrive. Some tests write to the shared UiPrefs::get() directly to change what
 * the panel paints.
 */
#include "ui/panels/settings/SettingsPanel.h"
#include "CalloutFixture.h"
#include "ui/look/Palette.h"
#include "ui/look/UiPrefs.h"

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

struct Settings : CalloutFixture
{
    Settings() { open(); }

    // The file and the shared preferences outlive a test. The file has to go first, because
    // UiPrefs() reads it and would otherwise bring the test's choices back.
    ~Settings() override
    {
        close();
        UiPrefs::settingsFile().deleteFile();
        UiPrefs::get() = UiPrefs();
    }

    void open (float zoom = 1.0f)
    {
        auto& settings = show (std::make_unique<SettingsPanel>(), zoom);
        settings.onChange = [this] { saved.emplace_back(); }; // reads the file as it is at that moment
        settings.onAverage = [this] (int choice) { calls.push_back ("average " + std::to_string (choice)); };
        settings.onTour = [this] { calls.emplace_back ("tour"); };
        settings.onRate = [this] { calls.emplace_back ("rate"); };
        settings.onClosed = [this] { calls.emplace_back ("closed"); };
    }

    /** The settings file as onChange found it. */
    UiPrefs clickAndRead (Point point)
    {
        saved.clear();
        click (point);
        // One click must announce exactly once. If nothing was announced, at (0) throws and ends
        // the test there.
        EXPECT_EQ (saved.size(), 1u);
        return saved.at (0);
    }

    // These points are in the panel's own coordinates at zoom 1. Swatch 3, for example, is at x =
    // 84 + 96 = 180, and segment (1, 2) is at (237, 117).
    static Point swatch (int index) { return { 84.0f + 32.0f * (float) index, 41.0f }; }
    static Point segment (int row, int index)
    {
        return { 113.0f + 62.0f * (float) index, 87.0f + 30.0f * (float) row };
    }
    static Point toggle (int row) { return { 100.0f, 166.0f + 38.0f * (float) row }; }

    std::vector<UiPrefs> saved;
    std::vector<std::string> calls;
};

TEST_F (Settings, EveryPreferenceIsSavedBeforeItIsAnnounced)
{
    // The last 0 clicks the palette that is already chosen, which still saves and announces.
    for (const auto palette : { 4, 3, 2, 1, 0, 0 })
        EXPECT_EQ (clickAndRead (swatch (palette)).palette, palette);

    for (const auto size : { 2, 1, 0 })
        EXPECT_EQ (clickAndRead (segment (1, size)).textSize, size);

    // The flags are in the order of the toggle rows. All four are compared after each click, so a
    // toggle that changes another row's flag fails too. Row 1 comes twice to be switched there and
    // back.
    const auto flagsOf = [] (const UiPrefs& p) { return std::array { p.tips, p.hoverHelp, p.vazar, p.legends }; };
    auto expected = flagsOf (UiPrefs::get());

    for (const auto row : { 0u, 1u, 2u, 3u, 1u })
    {
        expected[row] = ! expected[row];
        EXPECT_EQ (flagsOf (clickAndRead (toggle ((int) row))), expected);
    }

    EXPECT_TRUE (isOpen());
    EXPECT_THAT (calls, IsEmpty());
}

TEST_F (Settings, TheAverageGoesToTheInstanceAndNothingElseIsSaved)
{
    click (segment (0, 0));
    click (segment (0, 2));
    // Neither a drag from one swatch to another nor a click left of the segments may choose
    // anything.
    window.drag (at (swatch (1)), at (swatch (2)));
    click ({ 30, 87 });

    EXPECT_THAT (calls, ElementsAre ("average 0", "average 2"));
    // The segments are 62 wide and start at x = 82, so the third covers 206 to 268 and must be the
    // only one lit.
    EXPECT_GT (pixelsOf (colour (Role::highlight), { 206, 76, 62, 22 }), 0);
    EXPECT_EQ (pixelsOf (colour (Role::highlight), { 82, 76, 124, 22 }), 0);
    EXPECT_TRUE (saved.empty());
    EXPECT_FALSE (UiPrefs::settingsFile().exists());
}

TEST_F (Settings, EitherLinkActsAndCloses)
{
    click ({ 60, 318 });
    EXPECT_FALSE (isOpen());

    open (1.5f);
    savePicture ("settings-150");
    click ({ 220, 318 });
    EXPECT_FALSE (isOpen());

    close();
    // Each link acts before the panel reports that it closed, and each opening gives one "closed".
    EXPECT_THAT (calls, ElementsAre ("tour", "closed", "rate", "closed"));
}

TEST_F (Settings, NamesTheHoveredPaletteAndOtherwiseTheSavedOne)
{
    const auto name = [this] { return test::render (*panel).getClippedImage ({ 74, 58, 150, 14 }); };

    UiPrefs::get().palette = 3;
    const auto violet = name();
    UiPrefs::get().palette = 0;
    const auto electric = name();
    // If the two names looked alike, the comparisons below would prove nothing.
    ASSERT_GT (test::findDifferences (violet, electric).count, 0);

    window.moveTo (at (swatch (3)));
    savePicture ("settings-100");
    EXPECT_EQ (test::findDifferences (name(), violet).count, 0);
    EXPECT_TRUE (panel->getMouseCursor() == juce::MouseCursor::PointingHandCursor);

    window.leave();
    EXPECT_EQ (test::findDifferences (name(), electric).count, 0);
    EXPECT_TRUE (panel->getMouseCursor() == juce::MouseCursor::NormalCursor);
}

TEST_F (Settings, AnUnknownPaletteShowsAsTheNearestOne)
{
    const auto pictureWith = [this] (int palette)
    {
        UiPrefs::get().palette = palette;
        return test::render (*panel);
    };

    // Palettes run from 0 to 4, so 99 is drawn as 4 and -7 as 0.
    EXPECT_EQ (test::findDifferences (pictureWith (99), pictureWith (4)).count, 0);
    EXPECT_EQ (test::findDifferences (pictureWith (-7), pictureWith (0)).count, 0);
}
} // namespace
