/*
 * Tests the tone display together with a real processor, the pictures of hit songs that are
 * rendered in the background, and the easing of the voice curves. A finished picture reaches the
 * display through the message loop, so tests that need it run that loop, and others close the
 * display before it arrives. Time moves only through advance, which the fixture calls in steps of
 * 50 ms.
 */
#include "ui/displays/tone/LaneDisplay.h"
#include "playback/Offline.h"
#include "support/Pictures.h"
#include "support/signals/Song.h"
#include "support/SongDatabase.h"
#include "support/Window.h"
#include "ui/look/VazarTypefaces.h"

#include <gmock/gmock.h>

namespace
{
using testing::HasSubstr;

struct LaneDisplayTest : testing::Test
{
    LaneDisplayTest()
    {
        display.setSize (800, 400);
        window.emplace (display);
    }

    // The clock carries on between calls, so the display never sees time run backwards.
    void runFrames (int count)
    {
        while (count-- > 0)
            display.advance (nowMs += 50.0);
    }

    // The order matters: the first ensureLayers asks for the picture, the message loop delivers
    // it, two seconds of frames let it fade in, and the last ensureLayers takes up the redraws
    // that this caused. Without that last call a test would take them for its own.
    void settle()
    {
        display.ensureLayers (1.0f);
        ASSERT_TRUE (test::runMessagesUntil ([this] { return ! display.isRenderingStrands(); }));
        runFrames (40);
        display.ensureLayers (1.0f);
    }

    // The axes have the size of the display, so a frequency and a level can be turned into the
    // place where the display draws them.
    lane::Tip tipAt (float hz, float levelDb)
    {
        window->moveTo ({ axes.xOf (hz), axes.yOf (levelDb) });
        return display.getHover().tip;
    }

    juce::SharedResourcePointer<VazarTypefaces> typefaces;
    const ToneAxes axes { { 800.0f, 400.0f } };
    LaneAudioProcessor processor;
    LaneDisplay display { processor };
    std::optional<test::Window> window;
    double nowMs = 0.0;
};

TEST_F (LaneDisplayTest, CurvePassesThroughTheMeasuredToneAndIsFlaggedOutsideTheCorridor)
{
    // A loud whistle at 2 kHz stands far out of any corridor.
    auto take = signals::song (6.0);

    for (int i = 0; i < take.length(); ++i)
        for (int channel = 0; channel < 2; ++channel)
            take.vocal.addSample (
                channel, i,
                0.06f * (float) std::sin (juce::MathConstants<double>::twoPi * 2000.0 * i / take.sampleRate));

    playback::playOffline (processor, take);
    runFrames (1);

    // The level is read from the analyser instead of being written down, so the test holds for
    // whatever the song and whistle add up to.
    LTASAnalyzer::Snapshot block;
    ASSERT_TRUE (processor.toneAnalyser().readSnapshot (block));
    const auto whistleDb = axes.valueAt (block.longTermLaneDb, 2000.0f);

    const auto line = white().interpolatedWith (colour (Role::marker), 0.35f);
    // One pixel wide, so the centre of the matching pixels is the height of the curve at 2 kHz and
    // not an average over its slope.
    const auto column = juce::Rectangle (juce::roundToInt (axes.xOf (2000.0f)), 0, 1, 400);
    EXPECT_NEAR (test::findPixels (test::render (display), column, line).centre.y, axes.yOf (whistleDb), 1.5f);

    const auto tip = tipAt (2000.0f, whistleDb);
    EXPECT_EQ (tip.title, "You: " + lane::signedDb (whistleDb, 1) + " at 2.00 kHz");
    EXPECT_THAT (tip.detail.toStdString(), HasSubstr (" dB over the hit range"));
    EXPECT_TRUE (tip.alert);

    const auto typicalDb = axes.valueAt (processor.currentLane()->median_db, 2000.0f);
    EXPECT_EQ (tipAt (2000.0f, typicalDb).detail, "The middle of 63 hit vocals");
    EXPECT_EQ (tipAt (2000.0f, typicalDb - 2.0f).detail, "Where 95% of hit vocals sit (RANGE)");
}

TEST_F (LaneDisplayTest, BackdropIsRedrawnForEachOfItsInputsAndOtherwiseRests)
{
    // The order counts: taking the overlay away is a change only because the entry before has set
    // one.
    const std::function<void()> changes[] {
        [&] { processor.selectLane (1); },
        [&] { display.setTolerance (3.0f); },
        [&] { display.setOverlay (&HitStrands::instance().artists.front()); },
        [&] { display.setOverlay (nullptr); },
        [&] { display.setAveragingSeconds (8.0f); },
    };

    for (const auto& change : changes)
    {
        settle();
        runFrames (1);
        EXPECT_FALSE (display.ensureLayers (1.0f));

        change();
        runFrames (1);
        EXPECT_TRUE (display.ensureLayers (1.0f));
    }
}

TEST_F (LaneDisplayTest, StrandsOfTheLaneFadeIn)
{
    const auto without = test::render (display);
    settle();
    const auto with = test::render (display);
    EXPECT_GT (test::findDifferences (without, with).count, 20000);

    // There and back before the picture arrives: the one that is showing is the right one.
    processor.selectLane (1);
    // No messages are run between these calls, so the last check can turn out false only if the
    // display itself drops the request for the other lane, not because the picture has come in.
    display.ensureLayers (1.0f);
    processor.selectLane (0);
    display.ensureLayers (1.0f);
    EXPECT_FALSE (display.isRenderingStrands());
}

TEST (Strands, APictureThatArrivesAfterItsDisplayIsGoneIsDropped)
{
    const LaneAudioProcessor processor;
    const auto database = test::generatedDatabase (300, 20);

    for (int round = 0; round < 20; ++round)
    {
        auto display = std::make_unique<LaneDisplay> (processor, database);
        display->setSize (800, 400);
        display->ensureLayers (1.0f);
        ASSERT_TRUE (display->isRenderingStrands());

        // Sometimes the picture is already on its way back, sometimes still being drawn.
        juce::Thread::sleep (round % 3);
        // The display goes while its picture may be in any state; the message loop then gets 5 ms
        // to deliver one that is late.
        display.reset();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }
}

TEST (Strands, ASongLeavesALineAtItsLevelInTheColourOfItsLane)
{
    HitStrands::Song pop, rock;
    pop.bands.fill (10.25f);
    rock.bands.fill (-9.75f);
    rock.genre = 1;

    const HitStrands database ({ "pop", "rock" }, {}, { pop, rock });
    const StrandsRequest request { { { 200.0f, 100.0f } }, {}, 1.0f, "genre:pop", juce::Colours::red,
                                   juce::Colours::blue };
    // The image has 2 pixels a dB with 0 dB at y 60. So 10.25 dB is at 39.5 and -9.75 dB at 79.5,
    // each the middle of a pixel row, which gives the line its full colour there. The song of the
    // requested lane gets the stronger red, the other the faint blue. The callback never asks for
    // the rendering to stop.
    const auto image = renderStrands (database, request, [] { return false; });

    EXPECT_EQ (image.getPixelAt (100, 39), juce::Colours::red.withAlpha (0.08f));
    EXPECT_EQ (image.getPixelAt (100, 79), juce::Colours::blue.withAlpha (0.018f));
    EXPECT_TRUE (image.getPixelAt (100, 60).isTransparent());
}

TEST (Strands, ClosingWhileAFullDatabaseIsBeingRenderedIsSafe)
{
    const auto database = test::generatedDatabase (3000, 200);
    const juce::SharedResourcePointer<VazarTypefaces> typefaces;
    const LaneAudioProcessor processor;

    for (int round = 0; round < 10; ++round)
    {
        LaneDisplay display (processor, database);
        display.setSize (1200, 600);
        display.ensureLayers (1.0f);
        EXPECT_TRUE (display.isRenderingStrands());
    }

    auto drained = false;
    // Messages are handled in the order they were posted, so once this one has run, those that the
    // closed displays left behind have been through the loop too.
    juce::MessageManager::callAsync ([&] { drained = true; });
    EXPECT_TRUE (test::runMessagesUntil ([&] { return drained; }));
}

TEST (VoiceCurves, FastCurveSinksAndFadesWhenTheVoiceStopsAndReturnsAtOnce)
{
    LTASAnalyzer::Snapshot block;
    block.fastLaneDb.fill (10.0f);
    VoiceCurves voice;

    const auto run = [&] (int ms, bool hearing)
    {
        for (; ms > 0; ms -= 10)
            voice.advance ({ &block, hearing, -20.0f }, 10.0);
    };

    run (10, true);
    EXPECT_FLOAT_EQ (voice.shownNow()[0], 10.0f) << "the first block is not eased in";

    // Gathering speed takes a quarter of a second at 15 dB a second on average, 3.75 dB; the other
    // quarter at full speed adds 7.5 dB, 11.25 in all. The block itself still says 10 dB, so the
    // fall comes from the silence alone.
    run (500, false); // 3.75 dB while it gathers speed, then 30 dB a second
    EXPECT_NEAR (voice.shownNow()[0], 10.0f - 11.25f, 0.3f);

    run (1000, false);
    EXPECT_EQ (voice.nowOpacity(), 0.0f);

    run (200, true);
    EXPECT_GT (voice.nowOpacity(), 0.98f);
}
} // namespace
