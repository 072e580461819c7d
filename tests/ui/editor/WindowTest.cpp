/*
 * Opens the plug-in's editor, works it with a simulated pointer, keyboard and clock, and checks
 * what the controls show and what the processor keeps. A typical test calls open, feeds a take
 * through play, acts through user, and then reads controls() or the processor's snapshot. Where a
 * switch changes the grading, regrade comes before the check. Several tests compare pictures: a
 * window that was open during a change must look like one opened after it. The FixFirst test needs
 * no window and works on a bare table of advice.
 */
#include "analysis/TimeStamp.h"
#include "playback/PacedPlayer.h"
#include "ui/editor/EditorFixture.h"
#include "ui/editor/results/FixOrder.h"

namespace
{
using testing::HasSubstr;
using testing::StartsWith;

// Adds to the fixture two ways to read the window as its user sees it, and a take that is bad in a
// known way.
struct WindowTest : test::EditorFixture
{
    // The result follows the order of tabs::all, so matching it against a single tab proves both
    // that this display is shown and that the others are hidden.
    std::vector<TabId> visibleDisplays()
    {
        std::vector<TabId> visible;
        std::copy_if (tabs::all.begin(), tabs::all.end(), std::back_inserter (visible),
                      [this] (TabId tab) { return controls().display (tab).isVisible(); });
        return visible;
    }

    // The pointer stays at the point afterwards, so a test that needs the idle text or a plain
    // picture must call user->leave() first.
    std::string helpAt (test::Window::Point point)
    {
        user->moveTo (point);
        return controls().helpRow.getText().toStdString();
    }

    /** A take with clipping and a buried vocal. */
    static playback::Take flawedTake()
    {
        auto take = signals::song (15.0);

        // Source and destination are the same buffer, so the vocal is clipped in place: a sample
        // of 0.3 becomes 0.12. The peaks end up flat although they lie some 18 dB below full
        // scale.
        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::clip (take.vocal.getWritePointer (channel),
                                               take.vocal.getReadPointer (channel), -0.12f, 0.12f, take.length());

        // A gain of 6 raises the beat by about 15.6 dB and leaves the vocal as it is, which buries
        // it.
        take.beat.applyGain (6.0f);
        return take;
    }
};

TEST_F (WindowTest, FollowsTheAnalysisAndStartsAgainOnReset)
{
    open();
    EXPECT_TRUE (controls().startHint.isVisible());
    EXPECT_EQ (controls().vazarColumn.getCell (VazarColumn::Meter::peak).text, "--");

    play (signals::song());
    run (2000.0);
    // Copied by value, so the checks below all compare the window with this one grading.
    const auto verdict = processor.getSnapshot()->verdict;

    EXPECT_FALSE (controls().startHint.isVisible());
    EXPECT_EQ (controls().scoreDial.getShownScore(), (float) verdict.displayScore);
    EXPECT_EQ (controls().scoreDial.getFixText(), "Nothing to fix right now");
    EXPECT_EQ (controls().verdictBlock.getAdvice().state, TabAdvice::State::WithTheHits);
    // The cell holds text, which is parsed back into a number. The tolerance allows for a value
    // rounded to one decimal: -18.34 shown as -18.3 is 0.04 off.
    EXPECT_NEAR (controls().vazarColumn.getCell (VazarColumn::Meter::loudness).text.getFloatValue(),
                 verdict.vocalLoudness, 0.05f);

    // Set by hand to something other than 0, so that the last check proves the reset clears it.
    processor.dismissedNotes = 2;
    user->click (controls().scoreDial.getResetButton());
    regrade();

    EXPECT_TRUE (controls().startHint.isVisible());
    EXPECT_EQ (controls().verdictBlock.getAdvice().state, TabAdvice::State::Listening);
    EXPECT_EQ (processor.dismissedNotes, 0u);
}

TEST_F (WindowTest, TabsSwitchByClickAndByDigit)
{
    open();

    for (const auto tab : tabs::all)
    {
        user->click (centreOf (controls().tabBar, controls().tabBar.tabBounds (tab)));
        EXPECT_THAT (visibleDisplays(), testing::ElementsAre (tab));
    }

    // Digits count from 1 and activeTab from 0, so '3' selects the level tab and leaves activeTab
    // at 2. The three keys after it must be refused, which leaves them to the host, and must not
    // change the tab either.
    EXPECT_TRUE (user->pressKey (juce::KeyPress ('3')));
    EXPECT_FALSE (user->pressKey (juce::KeyPress ('8')));
    EXPECT_FALSE (user->pressKey (juce::KeyPress ('5', juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE (user->pressKey (juce::KeyPress (juce::KeyPress::spaceKey))) << "the host's transport key";
    EXPECT_THAT (visibleDisplays(), testing::ElementsAre (TabId::level));
    EXPECT_EQ (processor.activeTab, 2);
}

TEST_F (WindowTest, ModeAndRangeSwitchesRegradeTheTake)
{
    open();
    play (signals::song (10.0));
    editor().showTab (TabId::dynamics);
    // Kept as a number before the click, because the advice read afterwards already has the wider
    // band.
    const auto widthAtTwoSigmas =
        controls().verdictBlock.getAdvice().bandHi - controls().verdictBlock.getAdvice().bandLo;

    // The second argument is a fraction of the control's width, so 0.95 lands on the choice at the
    // right end, which sets a tolerance of 3.
    user->click (within (controls().rangeSwitch, 0.95f));
    regrade();
    EXPECT_EQ (processor.getSnapshot()->verdict.tolerance, 3.0f);
    EXPECT_GT (controls().verdictBlock.getAdvice().bandHi - controls().verdictBlock.getAdvice().bandLo,
               widthAtTwoSigmas);

    user->click (within (controls().modeSwitch, 0.9f));
    regrade();
    EXPECT_TRUE (processor.getSnapshot()->verdict.rawMode);
}

TEST_F (WindowTest, FixFirstLineLeadsFromFixToFix)
{
    open();
    play (flawedTake());
    picture ("flawed");

    auto& dial = controls().scoreDial;
    EXPECT_TRUE (controls().tabBar.hasAttention (TabId::recording));
    EXPECT_TRUE (controls().tabBar.hasAttention (TabId::level));
    EXPECT_EQ (dial.getFixText(), "Fix first: RECORDING");

    // The fix row is given in the dial's own coordinates, as pointIn expects. The point is a fifth
    // of the way along the row and halfway down.
    user->click (user->pointIn (dial, dial.getFixRow().toFloat().getRelativePoint (0.2f, 0.5f)));
    EXPECT_THAT (visibleDisplays(), testing::ElementsAre (TabId::recording));
    // The click has opened the tab that was named, so the line has to move on to another one. Just
    // the prefix is checked here; the rule for choosing the tab is tested in FixFirst below.
    EXPECT_THAT (dial.getFixText().toStdString(), StartsWith ("Next fix: "));
    picture ("flawed-recording");
}

TEST (FixFirst, NamesTheMostImportantFixThatIsNotOnScreen)
{
    AdviceByTab advice;
    EXPECT_EQ (FixFirst::of (advice, TabId::tone, false).text, "");

    // The only Fix is on the tab being shown, so there is nowhere to lead and the link stays
    // empty. The Note on the tone tab does not count as a further fix.
    advice[tabs::index (TabId::width)].state = TabAdvice::State::Fix;
    advice[tabs::index (TabId::tone)].state = TabAdvice::State::Note;
    EXPECT_EQ (FixFirst::of (advice, TabId::width, true).text, "The only fix: this tab");
    EXPECT_FALSE (FixFirst::of (advice, TabId::width, true).link);

    // With two fixes each tab leads to the other: width links to esses, and esses names width. The
    // tab on screen is passed over, so a click always leads somewhere else.
    advice[tabs::index (TabId::esses)].state = TabAdvice::State::Fix;
    EXPECT_EQ (FixFirst::of (advice, TabId::width, true).link, TabId::esses);
    EXPECT_EQ (FixFirst::of (advice, TabId::esses, true).text, "Next fix: WIDTH");
}

TEST_F (WindowTest, PromotionCardPreviewsItsProductAndOpensItsPage)
{
    open();
    play (signals::song (10.0));

    for (const auto tab : { TabId::tone, TabId::level })
    {
        editor().showTab (tab);
        // In the second round the pointer still rests on the card from the first, and the preview
        // would be in the plain picture too.
        user->leave();
        // The tone display's bounds serve for both tabs. On the level tab they just mark out the
        // part of the window to compare.
        const auto plain = picture ("plain").getClippedImage (controls().toneDisplay.getBounds());

        user->moveTo (user->centreOf (controls().promotionCard));
        const auto previewed =
            picture (juce::String ("preview-") + tabs::slug (tab)).getClippedImage (controls().toneDisplay.getBounds());
        // A pixel counts only if it differs by more than 40, so faint changes elsewhere in the
        // area cannot pass for a preview; over 1000 such pixels are needed.
        EXPECT_GT (test::findDifferences (plain, previewed, 40).count, 1000);
    }

    user->click (controls().promotionCard);
    EXPECT_THAT (test::takeOpenedLinks(), testing::ElementsAre (AURALYX_WEB_SITE "/go/auralyx-level-halvenn"));
}

TEST_F (WindowTest, HelpRowExplainsWhatIsUnderThePointerAtAnyZoom)
{
    // 1350 x 990 is one and a half times 900 x 660, so the help must find the right control in an
    // enlarged window. The size is set before open because the editor takes it from the processor.
    processor.uiWidth = 1350;
    processor.uiHeight = 990;
    processor.selectLane (1);
    open();
    // Checked before play, since the hint is hidden once a take has been analysed.
    EXPECT_THAT (helpAt (user->centreOf (controls().startHint)), StartsWith ("The bright line: your tone"));
    play (signals::song (10.0));

    auto& all = controls();
    // Each case gives a control, how far across it to point, and words that the help must contain.
    // Controls with several parts appear more than once: the mode switch explains PROCESSED at 0.2
    // and RAW at 0.9.
    const std::tuple<const juce::Component*, float, const char*> cases[] {
        { &all.brandBlock, 0.2f, "QORV Audio. Click" },
        { &all.laneMenu, 0.02f, "step to the previous / next" },
        { &all.laneMenu, 0.5f, "the hits your vocal is graded against" },
        { &all.artistLink, 0.5f, "ARTIST CURVE" },
        { &all.modeSwitch, 0.2f, "PROCESSED: grade" },
        { &all.modeSwitch, 0.9f, "RAW: grade" },
        { &all.settingsButton, 0.5f, "Display: colours" },
        { &all.toneDisplay, 0.5f, "where pop hits sit at 2σ." },
        { &all.vazarColumn, 0.3f, "PEAK, dBFS" },
        { &all.vazarColumn, 0.7f, "LUFS: how loud" },
        { &all.tabBar, 0.95f, "ESSES (press 7)" },
        { &all.rangeSwitch, 0.5f, "3σ = 99%" },
        { &all.scoreDial, 0.1f, "Overall score" },
        { &all.scoreDial.getResetButton(), 0.5f, "Start listening again" },
        { &editor().getGrip(), 0.5f, "Drag to resize" },
        { &all.promotionCard, 0.5f, "Auralyx  v1.0.3" },
    };

    for (const auto& [control, x, words] : cases)
        EXPECT_THAT (helpAt (within (*control, x)), HasSubstr (words));

    // The goniometer can be under the pointer only while its tab is shown, so it cannot be one of
    // the cases above.
    editor().showTab (TabId::width);
    EXPECT_THAT (helpAt (centreOf (all.widthDisplay, all.widthDisplay.getGoniometerBounds().toNearestInt())),
                 StartsWith ("Goniometer"));

    user->leave();
    EXPECT_EQ (all.helpRow.getText(), "Auralyx  v1.0.3");
}

TEST_F (WindowTest, LayoutFollowsTheDesignAndNothingOverlapsAtAnySize)
{
    UiPrefs::get().tips = true;
    processor.setArtistOverlay ("artist:Clara Berry and Wooldog");
    open();
    ASSERT_EQ (controls().artistLink.getArtist(), "Clara Berry and Wooldog");
    play (flawedTake());

    auto& all = controls();
    // These numbers belong to the opening size and must be checked before the loop resizes the
    // window.
    EXPECT_EQ (all.scoreDial.getBounds(), juce::Rectangle (666, 464, 218, 116));
    EXPECT_EQ (all.verdictBlock.getBounds(), juce::Rectangle (18, 472, 614, 100));

    const juce::Component* siblings[] { &all.brandBlock,     &all.laneMenu,    &all.artistLink,  &all.modeSwitch,
                                        &all.settingsButton, &all.toneDisplay, &all.vazarColumn, &all.tabBar,
                                        &all.verdictBlock,   &all.scoreDial,   &all.helpRow,     &all.promotionCard };

    // Each entry is a window width, its height and the logical width expected inside. At 2000 x
    // 1600 the content is 1250 wide, a zoom of 1.6, while 2000 x 540 is too low to zoom and stays
    // 2000 wide.
    for (const auto& [width, height, logicalWidth] :
         { std::array { 680, 540, 680 }, { 900, 660, 900 }, { 2000, 1600, 1250 }, { 2000, 540, 2000 } })
    {
        editor().setSize (width, height);
        EXPECT_EQ (all.getWidth(), logicalWidth);
        picture ("size-" + juce::String (width) + "x" + juce::String (height));

        for (const auto* one : siblings)
        {
            EXPECT_TRUE (all.getLocalBounds().contains (one->getBounds()) && ! one->getBounds().isEmpty());

            // The siblings' bounds share one parent's coordinates and can be compared directly. A
            // control overlaps itself, so that pair is let through.
            for (const auto* other : siblings)
                EXPECT_TRUE (one == other || ! one->getBounds().intersects (other->getBounds()))
                    << width << ": " << one->getBounds().toString();
        }
    }
}

TEST_F (WindowTest, GripDragsWithinTheLimitsResetsAndOffersSizes)
{
    open();
    // Worked out afresh at each call, because the grip moves with the corner of the window.
    const auto gripCentre = [this] { return user->centreOf (editor().getGrip()); };

    user->press (gripCentre());
    // The window starts at 900 x 660, so moving the grip by (50, 20) must give 950 x 680. The
    // picture is taken before the release, with the drag still going on.
    user->moveTo (gripCentre().translated (50.0f, 20.0f));
    picture ("dragging");
    user->release();
    EXPECT_EQ (editor().getBounds(), juce::Rectangle (950, 680));

    // The target is a position, not a distance, and asks for a window far below the smallest size,
    // so the drag stops at 680 x 540.
    user->drag (gripCentre(), { 100.0f, 100.0f });
    EXPECT_EQ (editor().getBounds(), juce::Rectangle (680, 540));

    user->doubleClick (gripCentre());
    EXPECT_EQ (editor().getBounds(), juce::Rectangle (900, 660));

    user->click (gripCentre(), juce::ModifierKeys::rightButtonModifier);
    auto* menu = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE (menu, nullptr);

    // Two steps down and Return choose the entry for 1125 x 825, which is 1.25 times 900 x 660.
    for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::downKey, juce::KeyPress::returnKey })
        menu->keyPressed (juce::KeyPress (key));

    // A menu delivers its choice through the message loop after the key has been handled, so the
    // new size has to be waited for.
    EXPECT_TRUE (test::runMessagesUntil ([this] { return editor().getBounds() == juce::Rectangle (1125, 825); }));
}

TEST_F (WindowTest, SizeAndTabSurviveClosingAndTheSavedState)
{
    open();
    editor().setSize (1000, 700);
    user->pressKey (juce::KeyPress ('6'));
    close();

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    LaneAudioProcessor restored;
    restored.setStateInformation (state.getData(), (int) state.getSize());

    // The first instance shows that the processor itself remembers the size and tab between
    // windows, the second that both travel in the saved state.
    for (auto* instance : { &processor, &restored })
    {
        LaneAudioProcessorEditor reopened (*instance);
        EXPECT_EQ (reopened.getBounds(), juce::Rectangle (1000, 700));
        EXPECT_TRUE (reopened.getControls().spaceDisplay.isVisible());
    }
}

TEST_F (WindowTest, FollowsAStateThatTheHostRestoresWhileItIsOpen)
{
    LaneAudioProcessor saved;
    saved.selectLane (6);
    saved.setArtistOverlay ("artist:Al James");
    saved.rawMode = true;
    saved.tolerance = 0;
    saved.toneAverage = 2;

    juce::MemoryBlock state;
    saved.getStateInformation (state);

    open();
    // Makes the window paint the old settings first, so anything it caches is out of date when the
    // state arrives.
    picture ("before-restore");
    processor.setStateInformation (state.getData(), (int) state.getSize());
    const auto followed = picture ("after-restore");

    EXPECT_EQ (controls().artistLink.getArtist(), "Al James");
    EXPECT_EQ (controls().laneMenu.getCurrent(), 6);

    // The legend's averaging time, the switches and the overlay are all as in a window opened afterwards.
    open();
    EXPECT_EQ (test::findDifferences (followed, picture ("reopened"), 24).count, 0);
}

TEST_F (WindowTest, FollowsTheHostWhileThePlugInIsSwitchedOff)
{
    // No audio is played in this test, so the window has to notice each change by itself. The
    // changes add up from round to round, but each window is opened before just one of them.
    const std::function<void()> changes[] { [this] { processor.rawMode = true; }, [this] { processor.selectLane (1); },
                                            [this] { processor.tolerance = 0; } };
    processor.activeTab = (int) TabId::width;

    for (const auto& change : changes)
    {
        open();
        picture ("switched-off");
        change();
        const auto followed = picture ("switched-off-followed");

        open();
        EXPECT_EQ (test::findDifferences (followed, picture ("switched-off-reopened"), 8).count, 0);
    }
}

TEST_F (WindowTest, EveryTabTakesANewPaletteWhole)
{
    play (signals::song (10.0));

    // The live tone curve fades by the real clock, and must be gone from both pictures.
    test::runMessagesUntil ([this] { return ! isWithinLast (150, processor.lastSignalMs()); });

    for (const auto tab : tabs::all)
    {
        processor.activeTab = (int) tab;
        // The round before ended with palette 3, so the starting palette has to be put back before
        // the window opens.
        UiPrefs::get().palette = 0;
        open();
        // Fills the caches with the old colours; a part that is not redrawn after the change then
        // shows up in the comparison.
        picture ("palette-before");
        UiPrefs::get().palette = 3;
        const auto changed = picture (juce::String ("palette-changed-") + tabs::slug (tab));

        open();
        EXPECT_EQ (
            test::findDifferences (changed, picture (juce::String ("palette-reopened-") + tabs::slug (tab)), 24).count,
            0)
            << tabs::slug (tab);
    }
}

TEST_F (WindowTest, GoniometerRestsOncePlaybackHasStopped)
{
    const auto isRepainting = [this]
    {
        // Throws away what was marked earlier, so that only areas marked during the run below are
        // looked at.
        user->takeRepaintedArea();
        run();
        const auto& display = controls().widthDisplay;
        return user->takeRepaintedArea().contains (
            centreOf (display, display.getGoniometerBounds().toNearestInt()).toInt());
    };

    open();
    editor().showTab (TabId::width);
    play (signals::song (5.0));
    EXPECT_TRUE (isRepainting());

    // Ten seconds pass without new audio, after which the middle of the goniometer must no longer
    // be marked.
    run (10000.0);
    EXPECT_FALSE (isRepainting());
}

// Each frame paints only what it marked, as a real window does; what it left alone must still be right.
TEST_F (WindowTest, FramesRepaintAllThatPlaybackChanges)
{
    constexpr int framesPerTab = 150;

    open();
    play (signals::song (20.0));
    playback::PacedPlayer host (processor, signals::song (20.0));

    for (const auto tab : tabs::all)
    {
        editor().showTab (tab);

        for (int frame = 0; frame < framesPerTab; ++frame)
        {
            // The order is that of a real frame: audio arrives, the window's clock advances and
            // marks areas, and then just those areas are painted over the picture so far.
            host.playFrame();
            stepped->step (playback::PacedPlayer::frameMs);
            user->paintRepainted();
        }

        auto whole = test::render (editor());
        // A juce::Image shares its pixels when it is copied by value. Without createCopy the
        // blanking below would spoil the picture that the next tab goes on painting.
        auto painted = user->getPicture().createCopy();

        // The goniometer's dots are drawn anew, at random, on every paint, and the bar under the heard time is
        // brought up to date once a second.
        const auto leaveOut = [&] (const juce::Component& control, juce::Rectangle<int> area)
        {
            // Fills the same area in both pictures, so that they cannot differ there.
            for (auto* picture : { &whole, &painted })
                juce::Graphics (*picture).fillRect (editor().getLocalArea (&control, area));
        };

        leaveOut (controls().scoreDial, controls().scoreDial.getHeardRow());

        if (tab == TabId::width)
            leaveOut (controls().widthDisplay, controls().widthDisplay.getGoniometerBounds().toNearestInt());

        // Antialiased edges that cross the border of a repainted area may round one step apart.
        const auto differences = test::findDifferences (painted, whole, 1);
        EXPECT_EQ (differences.count, 0) << tabs::slug (tab) << " in " << differences.bounds.toString();
    }
}

TEST_F (WindowTest, WorksWithACorruptSettingsFile)
{
    UiPrefs::settingsFile().create();
    // The text breaks off inside an attribute, so it cannot be parsed as XML.
    UiPrefs::settingsFile().replaceWithText ("<PROPERTIES><VALUE name=\"palette\" val=");
    UiPrefs::get() = UiPrefs();

    open();
    EXPECT_TRUE (user->pressKey (juce::KeyPress ('2')));
    // The highlight of the first palette must be on screen, which shows that the window falls back
    // to palette 0.
    EXPECT_GT (test::findPixels (picture ("corrupt-settings"), palettes[0][Role::highlight], 24).count, 50);
}
} // namespace
