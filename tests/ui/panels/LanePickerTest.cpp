/*
 * Checks the picker for lanes and artists by clicking at fixed points of the panel inside the
 * call-out fixture. open() attaches callbacks that record the lanes, the artist keys and the
 * closings, and then shows the picker. Most tests open one, click or type, and compare the
 * records. The points are in the panel's units, so the same ones work at any zoom.
 */
#include "CalloutFixture.h"
#include "support/SongDatabase.h"
#include "ui/look/Palette.h"
#include "ui/panels/picker/Pickers.h"

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int allHitsLane = 0, popLane = 1, latinLane = 5, alternativeLane = 11, eraLane = 13;

// A small database in which "north" matches two artists of different genres, and rock has a single
// artist.
HitStrands fewArtists()
{
    HitStrands database;

    for (const auto& [name, genre] : { std::pair ("Ada North", "pop"), std::pair ("Bo Stone", "rock"),
                                       std::pair ("Cy Northam", "hip-hop"), std::pair ("Di Vale", "pop") })
        database.artists.push_back ({ {}, name, genre, 6, 6, {} });

    return database;
}

struct Picker : CalloutFixture
{
    // The callbacks write to members of this struct, which are gone before the base closes the
    // box, so it must be closed here.
    ~Picker() override { close(); }

    void open (std::unique_ptr<LanePicker> picker, float zoom = 1.0f)
    {
        picker->onLane = [this] (int index) { lanesChosen.push_back (index); };
        picker->onPick = [this] (const juce::String& key) { picked.push_back (key.toStdString()); };
        picker->onClosed = [this] { ++closings; };
        // show() closes a picker that is still open, so a test can open one after another in a
        // loop.
        show (std::move (picker), zoom);
    }

    void openArtists (const juce::String& inUse = {}, int lane = allHitsLane)
    {
        // Reads the database and the closest artists at this moment, so a test has to set both
        // before opening.
        open (makeArtistPicker (lanes, lane, database, inUse, closest));
    }

    void type (const juce::String& text)
    {
        window.type (text);
        // Delivers what the key press posted, so the next step sees the result.
        settle();
    }

    void press (int keyCode)
    {
        window.pressKey (juce::KeyPress (keyCode));
        settle();
    }

    static Point cell (int column, int row = 0)
    {
        // Gives the middle of a cell. Four columns fit into the grid's width, 144.5 apart.
        return { 80.0f + 144.5f * (float) column, 143.0f + 34.0f * (float) row };
    }

    static Point card (int place) { return { 190.0f + 162.0f * (float) place, 62.0f }; }

    const Point noArtist { 550, 387 }, lastChip { 590, 106 };
    const juce::Rectangle<int> chipRow { 16, 94, 580, 24 }, gridArea { 16, 128, 580, 242 };

    const LaneSet lanes = LaneSet::loadShipLanes();
    HitStrands database = fewArtists();
    std::vector<ArtistMatch> closest;

    std::vector<int> lanesChosen;
    std::vector<std::string> picked;
    int closings = 0;
};

TEST_F (Picker, EveryLaneHasItsKeyWhichReportsItAndCloses)
{
    std::vector<Point> keys;

    // Two rows of five keys and then one of six make up the 16 lanes.
    for (const auto y : { 69.0f, 139.0f })
        for (const auto x : { 70.0f, 188.0f, 306.0f, 424.0f, 541.0f })
            keys.emplace_back (x, y);

    for (const auto x : { 88.0f, 178.0f, 268.0f, 399.0f, 463.0f, 527.0f })
        keys.emplace_back (x, 222.0f);

    for (const auto key : keys)
    {
        open (makeLanePicker (lanes, popLane), 1.5f);
        click (key);
        EXPECT_FALSE (isOpen());
    }

    close();
    // The keys are not in the order of the lanes: 11 to 15 come before 8, 9 and 10. Lane 1 is
    // reported although it is in use.
    EXPECT_THAT (lanesChosen, ElementsAre (0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 8, 9, 10));
    // The close() above comes first so that the last picker is gone before the closings are
    // counted.
    EXPECT_EQ (closings, 16);
}

TEST_F (Picker, MarksTheLaneInUseAndIgnoresDragsAndGaps)
{
    open (makeLanePicker (lanes, alternativeLane));
    const auto marked = test::findPixels (test::render (*panel), colour (Role::highlight));
    EXPECT_GT (marked.count, 100);
    // This rectangle surrounds the fourth key in the second row, the place where lane 11 was found
    // above.
    EXPECT_TRUE (juce::Rectangle (368, 108, 111, 62).contains (marked.bounds));

    // The drag begins and ends inside the first key, and the two clicks fall into gaps between
    // keys.
    window.drag (at ({ 30, 50 }), at ({ 100, 90 }));
    click ({ 129, 69 });
    click ({ 345, 222 });
    EXPECT_THAT (lanesChosen, IsEmpty());
    EXPECT_TRUE (isOpen());
}

TEST_F (Picker, TypingSearchesEveryGenreAndReturnPicksTheFirst)
{
    openArtists ({}, popLane);
    // The picker opens with the chip of the lane's genre lit.
    EXPECT_GT (pixelsOf (overlayGold, chipRow), 0);

    // Nobody matches with the x at the end, so Return must neither pick nor close, and the search
    // puts the chip out.
    type (" NORTHAx");
    press (juce::KeyPress::returnKey);
    EXPECT_TRUE (isOpen());
    EXPECT_EQ (pixelsOf (overlayGold, chipRow), 0);

    press (juce::KeyPress::backspaceKey);
    press (juce::KeyPress::returnKey);
    // Spaces at the start and capitals don't matter, and the match is a hip-hop artist although
    // the picker opened on pop.
    EXPECT_THAT (picked, ElementsAre ("artist:Cy Northam"));
    EXPECT_FALSE (isOpen());
}

TEST_F (Picker, AGenreChipReplacesTheSearchAndComesBackWhenTheTextIsCleared)
{
    openArtists();
    type ("north");
    // Choosing a chip has to empty the search. Otherwise the backspace below would leave "north",
    // and the second cell would pick Cy Northam.
    click (lastChip); // the genres without artists have no chip, so this is ROCK
    EXPECT_TRUE (isOpen());

    type ("d");
    EXPECT_EQ (pixelsOf (overlayGold, chipRow), 0);

    press (juce::KeyPress::backspaceKey);
    // Rock has one artist, so the second cell is empty and this click does nothing.
    click (cell (1));
    click (cell (0));
    EXPECT_THAT (picked, ElementsAre ("artist:Bo Stone"));
}

TEST_F (Picker, OpensOnTheLanesGenreWhenThatHasAChip)
{
    // Each case gives a lane, a column to click and the artist expected there. With all genres
    // shown the second cell is Bo Stone, with pop it is Di Vale. Lanes whose genre has no artists
    // and indices out of range show all genres.
    const std::tuple<int, int, const char*> cases[] = {
        { popLane, 1, "artist:Di Vale" },    { alternativeLane, 0, "artist:Bo Stone" },
        { latinLane, 1, "artist:Bo Stone" }, { eraLane, 1, "artist:Bo Stone" },
        { 99, 0, "artist:Ada North" },       { -1, 0, "artist:Ada North" },
    };

    for (const auto& [laneIndex, column, key] : cases)
    {
        openArtists ({}, laneIndex);
        click (cell (column));
        EXPECT_THAT (std::exchange (picked, {}), ElementsAre (key)) << "lane " << laneIndex;
    }
}

TEST_F (Picker, CardsPickTheirArtistAndTheOneInUseSwitchesTheOverlayOff)
{
    // These pointers refer to elements of the database, so its list must not change size while
    // they are in use.
    closest = { { &database.artists[3], 0.0f, {} }, { &database.artists[1], 0.0f, {} } };

    for (const auto point : { card (0), card (1), cell (1), noArtist })
    {
        openArtists ("artist:Bo Stone");
        click (point);
        EXPECT_FALSE (isOpen());
    }

    // The second card, the second cell and the button for no artist all stand for the artist in
    // use, and each gives an empty key.
    EXPECT_THAT (picked, ElementsAre ("artist:Di Vale", "", "", ""));
}

TEST_F (Picker, EmptyPlacesDoNothingAndEscapeCloses)
{
    // With one suggestion and four artists, the second card and the second row are empty. Nobody
    // is in use, so there is nothing to switch off either.
    closest = { { &database.artists[0], 0.0f, {} } };
    openArtists();

    for (const auto point : { card (1), cell (0, 1), noArtist })
        click (point);

    EXPECT_TRUE (isOpen());

    press (juce::KeyPress::escapeKey);
    EXPECT_FALSE (isOpen());
    EXPECT_THAT (picked, IsEmpty());
}

TEST_F (Picker, TwoHundredArtistsScrollAndAHoverRepaintsOnlyItsCells)
{
    database = test::generatedDatabase (800, 200);
    openArtists();

    window.moveTo (at (cell (0)));
    const auto before = test::render (*panel);
    // Discards the repaints so far, so that what follows comes from moving between the two cells
    // alone.
    window.takeRepaintedArea();
    window.moveTo (at (cell (1)));

    const auto repainted = panel->getLocalArea (&host, window.takeRepaintedArea());
    const auto changed = test::findDifferences (before, test::render (*panel));
    EXPECT_GT (changed.count, 1000);
    EXPECT_TRUE (repainted.contains (changed.bounds));
    // Both cells have to be repainted, but the area must stay below that of three cells.
    EXPECT_LT (repainted.getWidth() * repainted.getHeight(), 3 * 140 * 28);

    window.wheel (at (cell (0)), -100.0f);
    // The first cell is the one for the number ones, so there are 201 cells in rows of four, and
    // the last row holds just Artist 200.
    click ({ 80, 355 });

    openArtists();
    // Scrolls to the end first, so that the click on ALL has something to undo; otherwise the
    // first cell would be a late artist.
    window.wheel (at (cell (0)), -100.0f);
    click ({ 20, 106 }); // ALL, which also scrolls back
    click (cell (0));
    EXPECT_THAT (picked, ElementsAre ("artist:Artist 200", "number-ones"));
}

TEST_F (Picker, StacksBothSectionsWhenGivenBoth)
{
    // The lane's index of 7 differs from its place in the list, so the report must carry the
    // index.
    std::vector<LanePicker::LaneItem> items { { 7, "genre:polka", "Polka", 0 } };
    std::vector<LanePicker::ArtistItem> artists { { "artist:Ada", "Ada", 6, "pop" } };

    // With both sections shown the artists sit below the lanes, 178 further down than usual.
    for (const auto point : { Point (70, 69), cell (0).translated (0, 178) })
    {
        open (std::make_unique<LanePicker> (items, 0, artists, "", std::vector<LanePicker::Suggestion>(), true));
        savePicture ("picker-both");
        click (point);
    }

    EXPECT_THAT (lanesChosen, ElementsAre (7));
    EXPECT_THAT (picked, ElementsAre ("artist:Ada"));
}

TEST_F (Picker, ShowsTheEmbeddedDataAtTheWindowsZoom)
{
    database = HitStrands::instance();
    // Puts the longest names first, where they test the layout hardest. It has to come before the
    // pointers below are taken, since sorting moves the artists.
    std::sort (database.artists.begin(), database.artists.end(),
               [] (const auto& a, const auto& b) { return a.name.length() > b.name.length(); });
    closest = { { &database.artists.at (0), 0.0f, { TabId::tone, TabId::dynamics, TabId::width, TabId::esses } },
                { &database.artists.at (1), 0.0f, { TabId::space } },
                { &database.artists.at (2), 0.0f, {} } };

    for (const auto percent : { 100, 150 })
    {
        const auto zoom = (float) percent / 100.0f;
        const auto suffix = "-" + juce::String (percent);

        open (makeLanePicker (lanes, popLane), zoom);
        savePicture ("picker-lanes" + suffix);
        // The content grows with the zoom while the panel keeps its own units: 250 becomes 375 at
        // 150 percent.
        EXPECT_EQ (content->getHeight(), 250 * percent / 100);

        open (makeArtistPicker (lanes, allHitsLane, database, artistOverlayKey (closest[1].artist->name), closest),
              zoom);
        savePicture ("picker-artists" + suffix);
        EXPECT_EQ (content->getLocalBounds(), juce::Rectangle (612 * percent / 100, 410 * percent / 100));
        EXPECT_GT (pixelsOf (overlayGold, gridArea), 0);

        open (makeArtistPicker (lanes, allHitsLane, database, {}, {}), zoom);
        type ("no such name");
        savePicture ("picker-nobody" + suffix);
    }

    // The last picker was opened at 150 percent, so when its panel changes size the content must
    // follow at one and a half times that size.
    panel->setSize (100, 50);
    EXPECT_EQ (content->getLocalBounds(), juce::Rectangle (150, 75));
}
} // namespace
