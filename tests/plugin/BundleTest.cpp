/*
 * Loads the built plug-in through the framework's VST3 hosting and checks what a host can observe:
 * identity, buses, parameters, programs, audio and saved state. Each test gets a fixture of its
 * own and so a newly loaded instance, and SetUp ends a test whose bundle did not load before its
 * body can use the null pointer. The audio tests set a layout, prepare, process and compare, and a
 * layout change takes effect only while the plug-in is not running.
 */
#include "support/Hosting.h"
#include "support/LoadedBundle.h"

#include <gtest/gtest.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

namespace
{
/** The built VST3 bundle, as a host sees it. */
class Bundle : public testing::Test
{
protected:
    void SetUp() override { ASSERT_NE (plugin, nullptr); }

    static juce::AudioProcessorParameter& laneOf (juce::AudioPluginInstance& instance)
    {
        // The lane is found by its position, so it has to stay the first parameter.
        return *instance.getParameters().getFirst();
    }

    const std::unique_ptr<juce::AudioPluginInstance> plugin = test::loadBundle();
};
} // namespace

TEST_F (Bundle, PresentsItsIdentityBusesAndParameters)
{
    const auto description = plugin->getPluginDescription();
    EXPECT_EQ (description.name, "Auralyx");
    EXPECT_EQ (description.manufacturerName, "QORV Audio");
    // A version change must be made here as well as in the session log line that the processor
    // tests wait for.
    EXPECT_EQ (description.version, "1.0.3");
    EXPECT_EQ (description.category, "Fx|Analyzer");

    ASSERT_EQ (plugin->getBusCount (true), 2);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (true, 1)->getName(), "Sidechain");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin->getBusesLayout(), test::layoutOf (2, 2, 2));
    EXPECT_FALSE (plugin->acceptsMidi() || plugin->producesMidi());
    EXPECT_EQ (plugin->getLatencySamples(), 0);

    ASSERT_EQ (plugin->getParameters().size(), 2);
    EXPECT_EQ (plugin->getParameters()[1], plugin->getBypassParameter());
    EXPECT_EQ (laneOf (*plugin).getName (32), "Lane");
    // Sixteen steps place lane i at the normalised value i / 15, which the state test below relies
    // on.
    EXPECT_EQ (laneOf (*plugin).getNumSteps(), 16);
    EXPECT_EQ (laneOf (*plugin).getCurrentValueAsText(), "All Hits");
}

TEST_F (Bundle, ListsOneProgramWithAName)
{
    // The framework's hosting shows no programs without a program-change parameter, which one program lacks, so the
    // list is read from the component's unit information, as hosts that show presets do.
    struct ComponentOf : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }

        Steinberg::Vst::IComponent* component = nullptr;
    } visitor;

    // The visitor is called before getExtensions returns, so its component is set by the next
    // line. If no VST3 client was visited, the component stays null, units is null too, and the
    // assertion stops the test.
    plugin->getExtensions (visitor);
    const Steinberg::FUnknownPtr<Steinberg::Vst::IUnitInfo> units (visitor.component);
    ASSERT_TRUE (units);
    ASSERT_EQ (units->getProgramListCount(), 1);

    Steinberg::Vst::ProgramListInfo list {};
    ASSERT_EQ (units->getProgramListInfo (0, list), Steinberg::kResultTrue);
    EXPECT_EQ (list.programCount, 1);

    Steinberg::Vst::String128 name {};
    ASSERT_EQ (units->getProgramName (list.id, 0, name), Steinberg::kResultTrue);
    // The SDK and the framework may use different types for a UTF-16 unit of the same width, hence
    // the cast.
    EXPECT_EQ (
        juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (name))),
        juce::String ("Default"));
    EXPECT_EQ (plugin->getCurrentProgram(), 0);
}

TEST_F (Bundle, PassesAudioBitForBitInEveryLayoutItAccepts)
{
    for (const auto main : { 1, 2 })
    {
        for (const auto sidechain : { 0, 1, 2 })
        {
            ASSERT_TRUE (plugin->setBusesLayout (test::layoutOf (main, sidechain, main)));
            plugin->prepareToPlay (48000.0, 512);
            EXPECT_TRUE (test::passesThrough (*plugin, test::noiseBlock (main + sidechain, 24000), { 512, 1, 77 }));
            // Without this release the plug-in would still be running and would refuse the next
            // layout.
            plugin->releaseResources();
        }
    }

    // Refused in turn: mono in with stereo out, a six-channel main bus, and a six-channel
    // sidechain.
    for (const auto& layout : { test::layoutOf (1, 2, 2), test::layoutOf (6, 2, 6), test::layoutOf (2, 6, 2) })
        EXPECT_FALSE (plugin->checkBusesLayoutSupported (layout));
}

TEST_F (Bundle, TakesNewRatesBlockSizesAndLayoutsWithoutBeingReleased)
{
    // The fixed seed repeats the same layouts and settings on each run, so a failure can be
    // reproduced.
    juce::Random random (3);

    for (const auto blockSize : { 1024, 1, 65536, 64 })
    {
        // Releasing once per block size lets the first layout of the round through; the remaining
        // rates then arrive at a plug-in that is still prepared.
        plugin->releaseResources();

        for (const auto sampleRate : { 44100.0, 96000.0, 1234.0, 1.2e6, 48000.0 })
        {
            // The format has a running plug-in refuse this, so only the first of each round takes effect.
            const auto main = 1 + random.nextInt (2);
            plugin->setBusesLayout (test::layoutOf (main, random.nextInt (3), main));

            plugin->setNonRealtime (random.nextBool());
            // The announced maximum is the block size plus 0 to 511, so no block sent below
            // exceeds it.
            plugin->prepareToPlay (sampleRate, blockSize + random.nextInt (512));
            laneOf (*plugin).setValue (random.nextFloat());
            plugin->getBypassParameter()->setValue (random.nextBool() ? 1.0f : 0.0f);

            // The channel count is asked of the plug-in rather than taken from main, because the
            // layout above may have been refused.
            const auto audio = test::noiseBlock (plugin->getTotalNumInputChannels(), blockSize + 4000);
            EXPECT_TRUE (test::passesThrough (*plugin, audio, { blockSize, 0, 1 + blockSize / 3 }))
                << sampleRate << " Hz in blocks of " << blockSize;
        }
    }
}

TEST_F (Bundle, CarriesTheLaneIntoAnotherInstance)
{
    plugin->prepareToPlay (48000.0, 512);
    // 3 / 15 is step 3 of the steps 0 to 15.
    laneOf (*plugin).setValueNotifyingHost (3.0f / 15.0f);
    test::passesThrough (*plugin, test::noiseBlock (4, 512), { 512 }); // a parameter change travels with the audio

    const auto copy = test::loadBundle();
    ASSERT_NE (copy, nullptr);
    test::restore (*copy, test::stateOf (*plugin));

    EXPECT_FLOAT_EQ (laneOf (*copy).getValue(), 3.0f / 15.0f);
    EXPECT_EQ (test::stateOf (*copy), test::stateOf (*plugin));
}
