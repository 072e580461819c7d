/*
 * Treats the processor and its window the way a careless host might: opening and closing during
 * playback, damaged states, impossible sizes, scale factors, hiding and absurd audio. Each test
 * goes through the fixture's real window and then checks that it still draws, keeps its limits and
 * shows sensible values. Two tests use a second thread, which is joined before anything it borrows
 * goes away.
 */
#include "support/StateMutator.h"
#include "ui/editor/EditorFixture.h"

#include <thread>

namespace
{
using HostileHost = test::EditorFixture;

TEST_F (HostileHost, WindowOpensAndClosesTwoHundredTimesDuringPlayback)
{
    const auto take = signals::song (5.0);
    std::atomic<bool> playing { true };
    std::atomic<int> changedBlocks { 0 };

    processor.prepareToPlay (take.sampleRate, 512);

    std::thread audioThread (
        [&]
        {
            // Channels 0 and 1 carry the vocal, 2 and 3 the beat.
            juce::AudioBuffer<float> block (4, 512);
            juce::MidiBuffer midi;

            // The position wraps at the length less one block, so start + 512 never runs past the
            // end of the take.
            for (int start = 0; playing; start = (start + 512) % (take.length() - 512))
            {
                for (int channel = 0; channel < 4; ++channel)
                    block.copyFrom (channel, 0, channel < 2 ? take.vocal : take.beat, channel % 2, start, 512);

                processor.processBlock (block, midi);

                // The vocal must leave the processor sample for sample as it came in. Differences
                // are only counted here and are checked once the thread has ended.
                for (int channel = 0; channel < 2; ++channel)
                    if (! std::equal (block.getReadPointer (channel), block.getReadPointer (channel) + 512,
                                      take.vocal.getReadPointer (channel, start)))
                        ++changedBlocks;

                std::this_thread::yield();
            }
        });

    for (int round = 0; round < 200; ++round)
    {
        processor.activeTab = round % tabs::count;
        open();
        run();
        test::render (editor(), 0.25f);
    }

    // The thread uses the take and the counters by reference and must be joined before they are
    // destroyed; destroying a thread that is still joinable would also end the program.
    playing = false;
    audioThread.join();
    EXPECT_EQ (changedBlocks, 0);
    // Without a result the analysis would never have run beside the windows, and the rounds would
    // have shown little.
    EXPECT_GT (processor.resultVersion(), 0u);
}

TEST_F (HostileHost, WindowOpensOnDamagedStatesAndFollowsThemWhileOpen)
{
    play (signals::song (6.0));
    test::StateMutator mutator;

    // Runs on this thread and on the host thread in turn, never on both at once, because the
    // mutator is shared and the host is joined before the next round.
    const auto restoreSome = [&]
    {
        for (int i = 0; i < 20; ++i)
        {
            const auto state = mutator.next();
            processor.setStateInformation (state.getData(), (int) state.getSize());
        }
    };

    for (int round = 0; round < 50; ++round)
    {
        restoreSome();
        open();
        EXPECT_TRUE (editor().getWidth() >= 680 && editor().getWidth() <= 2000 && editor().getHeight() >= 540
                     && editor().getHeight() <= 1600);

        std::thread host (restoreSome);
        run();
        test::render (editor(), 0.25f);
        host.join();

        // Lets the window catch up with the last state restored before its tab is compared with
        // the processor's.
        run();
        EXPECT_TRUE (controls().display (tabs::fromIndex (processor.activeTab)).isVisible());
    }
}

TEST_F (HostileHost, WindowDrawsAtSizesOutsideItsLimitsAndKeepsAUsableOne)
{
    open();
    play (signals::song (6.0));

    for (const auto& [width, height] : { std::pair (0, 0), { 1, 1 }, { 120, 300 }, { 3000, 200 }, { 300, 2500 } })
    {
        editor().setSize (900, 660);
        // Opens a popup at a usable size first, so that the window is resized with the popup still
        // open.
        user->click (controls().artistLink);
        editor().setSize (width, height);

        for (const auto tab : tabs::all)
        {
            editor().showTab (tab);
            run();
            editor().createComponentSnapshot (editor().getLocalBounds(), true, 0.5f);
        }

        // The processor keeps the size within the limits whatever the window was given: 3000 by
        // 200 is kept as 2000 by 540.
        EXPECT_EQ (processor.uiWidth, std::clamp (width, 680, 2000));
        EXPECT_EQ (processor.uiHeight, std::clamp (height, 540, 1600));
        open();
    }
}

TEST_F (HostileHost, PopupsAndGripWorkAtTheHostsScaleFactor)
{
    for (const auto scale : { 0.75f, 1.5f, 2.0f })
    {
        open();
        editor().setSize (900, 660);
        editor().setScaleFactor (scale);

        const auto grip = user->centreOf (editor().getGrip());
        // 900 - 220 and 660 - 120 land exactly on the smallest size, and must do so at every
        // scale.
        user->drag (grip, grip.translated (-220.0f, -120.0f));
        EXPECT_EQ (editor().getBounds(), juce::Rectangle (680, 540)) << scale;

        user->click (controls().artistLink);
        EXPECT_TRUE (editor().getLocalBounds().contains (editor().getPopup()->getBounds())) << scale;
        user->click (user->pointIn (popupPanel(), { 80.0f, 143.0f }));
        EXPECT_TRUE (popupCloses());
        EXPECT_NE (processor.getArtistOverlay(), "");
        // Cleared so that the check in the next round can only pass through its own click.
        processor.setArtistOverlay ({});

        user->click (user->centreOf (editor().getGrip()), juce::ModifierKeys::rightButtonModifier);
        const auto menu = juce::Component::getCurrentlyModalComponent()->getBounds();
        EXPECT_TRUE (editor().getLocalBounds().contains (menu)) << scale;
        EXPECT_TRUE (menu.expanded (10).intersects (editor().getGrip().getBounds())) << scale;
    }
}

TEST_F (HostileHost, HiddenWindowClosesItsPopupAndPutsOffTheTour)
{
    UiPrefs::get().tourDone = false;
    open();
    user->click (controls().laneMenu);
    editor().setVisible (false);

    EXPECT_TRUE (popupCloses());
    // Far longer than a visible window takes to start the tour, so the tour is being held back,
    // not just late.
    run (3000.0);
    EXPECT_FALSE (UiPrefs::get().tourDone);

    editor().setVisible (true);
    run (600.0);
    EXPECT_NE (editor().getTour(), nullptr);
}

TEST_F (HostileHost, EveryTabDrawsAfterAbsurdAudio)
{
    // Besides the values that are not finite, 3.0e38 overflows a float as soon as it is squared,
    // and 1.0e-42 is too small for a normal float.
    constexpr float values[] { std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity(),
                               3.0e38f,
                               -1.0e6f,
                               1.0e-42f,
                               1.0f };
    // One window serves all the values, so a meter spoilt by one of them would still show it in
    // the next round.
    open();

    for (const auto value : values)
    {
        auto take = signals::song (6.0);

        for (int i = 0; i < take.length(); i += 3)
        {
            // Every third sample is replaced, on alternate vocal channels: 0 goes to the left, 3
            // to the right, 6 to the left.
            take.vocal.setSample (i % 2, i, value);
            take.beat.setSample (0, i, value);
        }

        play (take);

        for (const auto meter : { VazarColumn::Meter::peak, VazarColumn::Meter::loudness })
            EXPECT_TRUE (std::isfinite (controls().vazarColumn.getLevel (meter))) << value;

        for (const auto tab : tabs::all)
        {
            editor().showTab (tab);
            user->moveTo (within (controls().toneDisplay, 0.4f));
            run();
            test::render (editor(), 0.5f);
            EXPECT_THAT (controls().display (tab).getHover().tip.title.toStdString(),
                         testing::Not (testing::ContainsRegex ("nan|inf")));
        }
    }
}
} // namespace
