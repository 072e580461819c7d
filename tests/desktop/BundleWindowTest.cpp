#include "desktop/Desktop.h"
#include "playback/TakePlayer.h"
#include "support/Hosting.h"
#include "support/LoadedBundle.h"
#include "support/Meanwhile.h"
#include "support/signals/Song.h"
#include "support/Window.h"

#include <gtest/gtest.h>

namespace
{
/** The frame that a host puts around a plug-in's window. */
class HostWindow final : public juce::DocumentWindow
{
public:
    explicit HostWindow (juce::AudioProcessor& plugin) : DocumentWindow ("Host", juce::Colours::black, closeButton)
    {
        setUsingNativeTitleBar (true);
        setResizable (true, false);
        setContentOwned (plugin.createEditorIfNeeded(), true);
        setTopLeftPosition (50, 50);
        setVisible (true);
    }

    /** The framework's host side posts calls to its frame for X events, and does not cancel them when the frame goes.
        So the frame goes from the back of the queue, with no turn for new X events in between. */
    ~HostWindow() override
    {
        juce::MessageManager::callAsync ([this]
                                         { juce::MessageManager::callAsync ([this] { clearContentComponent(); }); });
        EXPECT_TRUE (test::runMessagesUntil ([this] { return getContentComponent() == nullptr; }));
    }

    void closeButtonPressed() override { wasAskedToClose = true; }

    bool wasAskedToClose = false;
};

int countThreads()
{
    return juce::File ("/proc/self/task").getNumberOfChildFiles (juce::File::findDirectories);
}

/** The built bundle in a real window. */
class BundleWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE (juce::Desktop::getInstance().isHeadless());
        desktop::skipTheTour();

        hostTimer.startTimer (1000); // so that the thread of the host's own timers is counted
        hostThreads = countThreads();

        plugin = test::loadBundle();
        ASSERT_NE (plugin, nullptr);
    }

    /** One of the plug-in's settings, as the host would save it now. */
    int saved (const char* setting)
    {
        const auto xmlOf = [] (const juce::MemoryBlock& block)
        { return juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize()); };

        juce::MemoryBlock own;
        own.fromBase64Encoding (xmlOf (test::stateOf (*plugin))->getChildElementAllSubText ("IComponent", {}));
        return xmlOf (own)->getIntAttribute (setting, -1);
    }

    bool digitChoosesTab (const juce::String& window, int tab)
    {
        const auto clickBackground = "mousemove --window " + window + " 450 654 click 1 sleep 0.1";

        return desktop::repeatUntil ([&] { desktop::xdotool (clickBackground + " key " + juce::String (tab + 1)); },
                                     [&] { return saved ("activeTab") == tab; });
    }

    bool resizingSaves (const juce::String& window, const char* askedSize, int width, int height)
    {
        return desktop::repeatUntil ([&] { desktop::xdotool ("windowsize " + window + " " + askedSize); },
                                     [&] { return saved ("uiWidth") == width && saved ("uiHeight") == height; });
    }

    juce::TimedCallback hostTimer { [] {} };
    int hostThreads = 0;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};
} // namespace

TEST_F (BundleWindow, PlaysSwitchesTabsByKeyResizesClosesAndUnloads)
{
    std::optional<HostWindow> frame (*plugin);
    const auto window = desktop::findWindow ("^Host$");
    ASSERT_EQ (frame->getBounds().withZeroOrigin(), juce::Rectangle (900, 660));

    for (const auto tab : { 6, 1, 2, 3, 4, 5, 0 })
        ASSERT_TRUE (digitChoosesTab (window, tab)) << tab;

    EXPECT_FALSE (desktop::showsAGoodScore (window));
    playback::bounce (*plugin, signals::song());
    EXPECT_TRUE (desktop::comesToShowAGoodScore (window));

    EXPECT_TRUE (resizingSaves (window, "1200 880", 1200, 880));
    EXPECT_TRUE (resizingSaves (window, "300 200", 680, 540));
    EXPECT_TRUE (desktop::repeatUntil ([&] { desktop::askToClose (window); }, [&] { return frame->wasAskedToClose; }));

    frame.emplace (*plugin);
    EXPECT_EQ (frame->getBounds().withZeroOrigin(), juce::Rectangle (680, 540)) << "it opens as it was left";
    frame.reset();

    // Only its threads can tell: the system keeps the file mapped for the sake of the framework's thread-local data.
    EXPECT_GT (countThreads(), hostThreads);
    plugin.reset();
    EXPECT_TRUE (test::runMessagesUntil ([this] { return countThreads() == hostThreads; }));

    plugin = test::loadBundle();
    ASSERT_NE (plugin, nullptr);
    frame.emplace (*plugin);
    desktop::findWindow ("^Host$");
}

TEST_F (BundleWindow, OpensAndClosesWhileOtherThreadsPlayAutomateAndRestore)
{
    const auto audio = test::noiseBlock (4, 4096);
    plugin->prepareToPlay (48000.0, 512);

    const test::Meanwhile audioThread ([&] { EXPECT_TRUE (test::passesThrough (*plugin, audio, { 512, 32 })); });
    const test::Meanwhile automation (
        [&, random = juce::Random (4)]() mutable
        {
            for (auto* parameter : plugin->getParameters())
                parameter->setValue (random.nextFloat());
        });

    for (int round = 0; round < 6; ++round)
    {
        const HostWindow frame (*plugin);
        const auto turnsBefore = audioThread.turnsDone();

        // The framework's host has the message thread stand by for these calls, so it must keep running.
        std::atomic<bool> restored { false };
        std::thread projectThread (
            [&]
            {
                for (int i = 0; i < 5; ++i)
                    test::restore (*plugin, test::stateOf (*plugin));

                restored = true;
            });

        EXPECT_TRUE (test::runMessagesUntil ([&] { return restored && audioThread.turnsDone() > turnsBefore; }));
        projectThread.join();

        if (round % 2 == 0) // the others close before they have drawn
            desktop::findWindow ("^Host$");
    }
}

TEST_F (BundleWindow, OutlivesAnotherInstanceAndItsWindow)
{
    const HostWindow frame (*plugin);
    const auto window = desktop::findWindow ("^Host$");

    {
        const auto other = test::loadBundle();
        ASSERT_NE (other, nullptr);
        const HostWindow otherFrame (*other);
        playback::bounce (*other, signals::song (2.0));
    }

    playback::bounce (*plugin, signals::song());
    EXPECT_TRUE (desktop::comesToShowAGoodScore (window));
}
