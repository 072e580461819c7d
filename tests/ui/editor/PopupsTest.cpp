/*
 * Walks a user through everything that opens over the window: the lane list, the artist search,
 * the settings, the tour, the mode note and the rating card. Each test clicks or types in the real
 * window, lets time pass with the fixture's run, and then reads the controls, the processor or the
 * saved settings. Popups close through the message loop, so tests wait for that before they look
 * further. The last test closes the window in the middle of each of these and checks that nothing
 * is left behind.
 */
#include "ui/editor/EditorFixture.h"

namespace
{
using testing::ElementsAre;

struct PopupsTest : test::EditorFixture
{
    // Takes a point in the panel's own coordinates. The bare numbers in the tests follow the
    // layout of each panel and have to move with it.
    void clickInPopup (float x, float y) { user->click (user->pointIn (popupPanel(), { x, y })); }

    /** Peaks that jump out as in a take that nothing has touched. */
    static playback::Take rawSoundingTake()
    {
        // Sets every 400th sample of both channels to 0.95, far more often than a song has real
        // peaks.
        auto take = signals::song (25.0);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < take.length(); i += 400)
                take.vocal.setSample (channel, i, 0.95f);

        return take;
    }
};

// Writes down what a host would see of a parameter, in order. A change has to lie between a begin
// and an end for the host to take it as one gesture.
struct GestureLog : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged (int, float value) override
    {
        // Hosts see values from 0 to 1, so 15 steps make lanes 0 to 15.
        events.push_back ("lane " + std::to_string (juce::roundToInt (value * 15.0f)));
    }
    void parameterGestureChanged (int, bool starting) override { events.emplace_back (starting ? "begin" : "end"); }

    std::vector<std::string> events;
};

TEST_F (PopupsTest, ALaneIsPickedOrSteppedInOneGestureOfTheHostParameter)
{
    GestureLog host;
    processor.getParameters()[0]->addListener (&host);
    open();

    user->click (within (controls().laneMenu, 0.02f));
    // Taking the events out empties the log, so the later check sees the second gesture alone.
    EXPECT_THAT (std::exchange (host.events, {}), ElementsAre ("begin", "lane 15", "end"));

    user->click (controls().laneMenu);
    EXPECT_TRUE (controls().laneMenu.isPressed());
    clickInPopup (40.0f, 40.0f);

    EXPECT_TRUE (popupCloses());
    EXPECT_THAT (host.events, ElementsAre ("begin", "lane 0", "end"));
    EXPECT_FALSE (controls().laneMenu.isPressed());
    // The processor outlives this local listener and would otherwise be left with a dangling
    // pointer.
    processor.getParameters()[0]->removeListener (&host);
}

TEST_F (PopupsTest, AnArtistIsSearchedPickedAndCleared)
{
    open();
    play (signals::song (10.0));
    editor().showTab (TabId::dynamics);

    user->click (controls().artistLink);
    // The search field gets the focus through a later message; keys typed before that would miss
    // it.
    ASSERT_TRUE (test::runMessagesUntil (
        [] { return dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()); }));
    // The beginnings of two words are enough to find a name, and Return picks it without a click.
    user->type ("al jam");
    user->pressKey (juce::KeyPress (juce::KeyPress::returnKey));

    EXPECT_TRUE (popupCloses());
    EXPECT_EQ (processor.getArtistOverlay(), "artist:Al James");
    EXPECT_EQ (controls().verdictBlock.getAdvice().artistName, "Al James");
    EXPECT_FALSE (controls().artistLink.isPressed());

    // The right end of the link clears the artist instead of opening the search.
    user->click (user->pointIn (controls().artistLink, { (float) controls().artistLink.getWidth() - 10.0f, 14.0f }));
    EXPECT_EQ (processor.getArtistOverlay(), "");
    EXPECT_FALSE (controls().verdictBlock.getAdvice().hasArtistMarker);
}

// The framework's mouseWasDraggedSinceMouseDown() takes any press of over 300 ms for a drag.
TEST_F (PopupsTest, ASlowClickIsStillAClick)
{
    const auto clickSlowly = [this] (test::Window::Point point)
    {
        user->press (point);
        user->linger (600);
        user->release();
    };

    open();
    clickSlowly (within (controls().modeSwitch, 0.9f));
    EXPECT_TRUE (processor.rawMode);

    clickSlowly (within (controls().artistLink, 0.3f));
    ASSERT_NE (editor().getPopup(), nullptr);
    clickSlowly (user->pointIn (popupPanel(), { 80.0f, 143.0f }));
    EXPECT_NE (processor.getArtistOverlay(), "");
}

TEST_F (PopupsTest, EverySettingTakesEffectAtOnceAndIsSaved)
{
    open();
    // Measured before any setting is touched, since the heights and widths below are compared with
    // it.
    const auto plainDisplay = controls().toneDisplay.getBounds();
    user->click (controls().settingsButton);
    EXPECT_TRUE (controls().settingsButton.isActive());

    clickInPopup (148.0f, 41.0f);
    EXPECT_GT (test::findPixels (picture ("settings-mint"), palettes[2][Role::good]).count, 50);

    clickInPopup (250.0f, 87.0f);
    EXPECT_EQ (processor.toneAverage, 2);

    clickInPopup (100.0f, 166.0f);
    EXPECT_EQ (controls().toneDisplay.getHeight(), plainDisplay.getHeight() - 38);
    EXPECT_THAT (controls().helpRow.getText().toStdString(), testing::StartsWith ("Put Auralyx last"));

    clickInPopup (100.0f, 204.0f);
    EXPECT_EQ (controls().helpRow.getHeight(), 0);

    clickInPopup (100.0f, 242.0f);
    EXPECT_FALSE (controls().vazarColumn.isVisible());
    // The hidden column hands its 84 pixels to the display.
    EXPECT_EQ (controls().toneDisplay.getWidth(), plainDisplay.getWidth() + 84);

    clickInPopup (100.0f, 280.0f);
    clickInPopup (250.0f, 117.0f);
    EXPECT_EQ (editor().getBounds(), juce::Rectangle (900, 702));
    picture ("settings-changed");

    // A newly made UiPrefs reads what was stored, so this shows that the choices were saved and
    // not merely applied.
    EXPECT_EQ (Appearance::of (UiPrefs()), (Appearance { true, false, false, false, 2, 2 }));

    clickInPopup (230.0f, 318.0f);
    EXPECT_TRUE (popupCloses());
    EXPECT_FALSE (controls().settingsButton.isActive());
    EXPECT_THAT (test::takeOpenedLinks(), ElementsAre (AURALYX_WEB_SITE "/go/auralyx-review-settings"));
}

TEST_F (PopupsTest, AnotherOpenWindowFollowsTheSettings)
{
    LaneAudioProcessor otherTrack;
    playback::SteppedWindow other (otherTrack);
    open();

    user->click (controls().settingsButton);
    clickInPopup (100.0f, 242.0f);
    // The other window has its own clock and only sees the shared settings once it is run.
    other.run (80.0);
    EXPECT_FALSE (other.editor.getControls().vazarColumn.isVisible());
}

TEST_F (PopupsTest, TourStartsByItselfOnceAndCanBeWalkedReplayedAndSkipped)
{
    UiPrefs::get().tourDone = false;
    open();
    run (600.0);
    EXPECT_EQ (editor().getTour(), nullptr);

    // The tour waits for a moment after the window opens: not there at 600 ms, there by 750.
    run (150.0);
    ASSERT_NE (editor().getTour(), nullptr);
    // The tour counts as done as soon as it appears, so closing the window halfway does not bring
    // it back.
    EXPECT_TRUE (UiPrefs().tourDone);
    EXPECT_TRUE (editor().getTour()->currentHole().contains (controls().modeSwitch.getBounds().toFloat()));

    user->pressKey (juce::KeyPress ('3'));
    EXPECT_EQ (processor.activeTab, 0) << "the tour swallows the digits";

    // Looks the tour up afresh each time, since the last click removes it. Finishing the
    // animations puts the card in its final place before the next click is aimed.
    const auto clickButton = [this] (TourCard::Button button)
    {
        auto& overlay = *editor().getTour();
        user->click (user->pointIn (overlay, overlay.currentCard().buttonArea (button).getCentre()));
        Animation::finishAll();
        run();
    };

    // One click for each step; the click on the last step closes the tour.
    for (size_t step = 0; step < tourSteps.size(); ++step)
        clickButton (TourCard::Button::next);

    EXPECT_EQ (editor().getTour(), nullptr);
    EXPECT_TRUE (user->pressKey (juce::KeyPress ('3')));

    open();
    run (2000.0);
    EXPECT_EQ (editor().getTour(), nullptr);

    user->click (controls().settingsButton);
    // The replay button works although the tour is already marked as done.
    clickInPopup (60.0f, 318.0f);
    EXPECT_TRUE (popupCloses());
    run();
    ASSERT_NE (editor().getTour(), nullptr);

    clickButton (TourCard::Button::skip);
    EXPECT_EQ (editor().getTour(), nullptr);
}

TEST_F (PopupsTest, TourDoesNotOpenOverAPopup)
{
    UiPrefs::get().tourDone = false;
    open();
    user->click (controls().artistLink);
    run (800.0);

    // When the tour is due, the popup gives way to it, and the arrow key then moves the tour from
    // step 0 to step 1.
    EXPECT_EQ (editor().getPopup(), nullptr);
    EXPECT_TRUE (user->pressKey (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_EQ (editor().getTour()->getCurrentStep(), 1u);
}

TEST_F (PopupsTest, ModeNoteSwitchesTheModeOrIsClosedUntilReset)
{
    open();
    auto& toast = controls().modeToast;

    play (rawSoundingTake());
    // The note appears about three seconds after the take: not after 2.8, but after 3.2.
    run (2800.0);
    EXPECT_FALSE (toast.isVisible());
    run (400.0);
    ASSERT_TRUE (toast.isVisible());
    picture ("toast");

    user->click (user->pointIn (toast, { (float) toast.getWidth() - 19.0f, 25.0f }));
    // Longer than the note needed to appear, so a closed note really stays away for this take.
    run (4000.0);
    EXPECT_FALSE (toast.isVisible());

    // A reset allows the note again; the same kind of take then brings it back.
    user->click (controls().scoreDial.getResetButton());
    regrade();
    play (rawSoundingTake());
    run (3200.0);
    ASSERT_TRUE (toast.isVisible());

    user->click (user->pointIn (toast, toast.actionArea().getCentre()));
    EXPECT_TRUE (processor.rawMode);
    EXPECT_FALSE (toast.isVisible());
}

TEST_F (PopupsTest, RatingCardOpensTheReviewPageOrTakesNotNow)
{
    // Just enough past use for the card, so only the singing in the open window is still needed.
    UiPrefs::get().useDays = 2;
    UiPrefs::get().useSeconds = 900.0;

    const auto singUntilAsked = [this]
    {
        open();

        // Stops at a thousand phrases, so a card that never comes fails the test instead of
        // hanging it.
        for (int phrase = 0; phrase < 1000 && ! controls().ratingCard.isVisible(); ++phrase)
        {
            playback::playOffline (processor, signals::song (1.0));
            run (2000.0);
        }

        return controls().ratingCard.isVisible();
    };

    ASSERT_TRUE (singUntilAsked());
    picture ("rating");
    user->click (user->pointIn (controls().ratingCard, controls().ratingCard.notNowArea().getCentre()));
    run();
    run();
    EXPECT_FALSE (controls().ratingCard.isVisible());

    // Opens a new window, which is needed because one window asks only once.
    ASSERT_TRUE (singUntilAsked());
    user->click (user->pointIn (controls().ratingCard, controls().ratingCard.starCentre (4)));
    EXPECT_THAT (test::takeOpenedLinks(), ElementsAre (AURALYX_WEB_SITE "/go/auralyx-review-ask?rating=4"));
    EXPECT_TRUE (UiPrefs().rated);
    // Both showings count as asks, the refused one and the rated one.
    EXPECT_EQ (UiPrefs().rateAsks, 2);
}

TEST_F (PopupsTest, ClosingTheWindowLeavesNothingOpenOrPending)
{
    // Each entry stops at a different moment: a popup just opened, a tour being replayed, a menu
    // on top of a popup, the tour on screen, or the tour just closed.
    const std::function<void()> interruptions[] {
        [&] { user->click (controls().laneMenu); },
        [&] { user->click (controls().artistLink); },
        [&] { user->click (controls().settingsButton); },
        [&] { user->click (controls().settingsButton), clickInPopup (60.0f, 318.0f); },
        [&] { user->click (user->centreOf (editor().getGrip()), juce::ModifierKeys::rightButtonModifier); },
        [&]
        {
            user->click (controls().artistLink);
            user->click (user->pointIn (popupPanel(), { 500.0f, 23.0f }), juce::ModifierKeys::rightButtonModifier);
            ASSERT_EQ (juce::Component::getNumCurrentlyModalComponents(), 2) << "the search field's menu";
        },
        [&] { run (800.0); },
        [&] { run (800.0), editor().getTour()->close(); },
    };

    for (const auto& interrupt : interruptions)
    {
        // With the tour still to come, its delayed start is pending as well when the window
        // closes.
        UiPrefs::get().tourDone = false;
        open();
        interrupt();
        close();

        auto drained = false;
        // Messages arrive in the order they were posted, so once this one has run, whatever the
        // closed window had posted before it has been delivered too.
        juce::MessageManager::callAsync ([&] { drained = true; });
        EXPECT_TRUE (test::runMessagesUntil ([&] { return drained; }));
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    }
}
} // namespace
