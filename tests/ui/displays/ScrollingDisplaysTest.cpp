/*
 * Runs the same two tests on six displays, fed with the analysis of a song played offline. The
 * fixture takes the snapshot's verdict and history once per test; the tests alter them and feed()
 * the display. One test checks that displays scroll without redrawing their cached layers, the
 * other that broken data and odd sizes neither stop the painting nor leak into the tips.
 */
#include "playback/Offline.h"
#include "support/signals/Song.h"
#include "ui/displays/DisplayFixture.h"
#include "ui/displays/dynamics/DynamicsDisplay.h"
#include "ui/displays/esses/EssDisplay.h"
#include "ui/displays/level/LevelDisplay.h"
#include "ui/displays/recording/RecordingDisplay.h"
#include "ui/displays/space/SpaceDisplay.h"
#include "ui/displays/width/WidthDisplay.h"

namespace
{
template <typename Display>
struct ScrollingDisplays : test::DisplayFixture<Display>
{
    ScrollingDisplays()
    {
        LaneAudioProcessor processor;
        const auto snapshot = playback::playOffline (processor, signals::song (12.0));

        // The base class depends on the template parameter, so its members are found only through
        // this->.
        this->metrics = processor.references.metricReference;
        this->verdict = snapshot->verdict;
        this->history = snapshot->history;
        this->sidechainPresent = true;
    }
};

using Displays =
    testing::Types<DynamicsDisplay, LevelDisplay, RecordingDisplay, WidthDisplay, SpaceDisplay, EssDisplay>;
// The empty last argument stands for the optional name generator; strict compilers may warn when
// it is left out.
TYPED_TEST_SUITE (ScrollingDisplays, Displays, );

TYPED_TEST (ScrollingDisplays, ScrollWhileResultsArriveWithoutRedrawingTheirLayers)
{
    auto& shown = this->display;
    this->feed();
    const auto before = test::render (shown);

    this->verdict.analysedSeconds += 0.3;
    this->feed (10.0);
    // Drops what feed() itself repainted, so the area checked below comes from the animation
    // frames alone.
    this->window->takeRepaintedArea();

    for (double ms = 16.0; ms < 300.0; ms += 16.0)
        shown.advance (ms);

    EXPECT_FALSE (this->window->takeRepaintedArea().isEmpty());
    // The picture has moved, yet the layers are still valid: scrolling must be drawn on top of
    // them or by shifting them.
    EXPECT_FALSE (shown.ensureLayers (1.0f));
    EXPECT_GT (test::findDifferences (before, test::render (shown)).count, 500);

    setActivePalette (1);
    EXPECT_TRUE (shown.ensureLayers (1.0f));
    // The palette is global, so the first one is restored for later tests. EXPECT lets the test go
    // on after a failure, so this line is still reached.
    setActivePalette (0);
}

TYPED_TEST (ScrollingDisplays, DrawDamagedDataAtAnySize)
{
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
    auto& damaged = this->verdict;

    size_t cut = 0;

    for (auto* series :
         { &damaged.spaceLevelSeries, &damaged.spaceLeftSeries, &damaged.spaceLeftPeakSeries, &damaged.essTotalSeries,
           &damaged.sideToMidSeries, &damaged.highSideToMidSeries, &damaged.balanceSeries, &damaged.widthLevelSeries })
    {
        // The cut grows by 3 each time, so the series lose 3, 6, 9 and up to 24 values and no
        // longer match in length. Sizes are unsigned, so each series must be at least as long as
        // its cut.
        series->resize (series->size() - (cut += 3));

        // Every seventh value is broken, by turns: NaN at 0, infinity at 7, NaN at 14.
        for (size_t i = 0; i < series->size(); i += 7)
            (*series)[i] = i % 2 == 0 ? nan : std::numeric_limits<float>::infinity();
    }

    for (size_t i = 0; i < this->history.size(); i += 9)
        this->history[i].rmsDb = this->history[i].peakDb = this->history[i].loudness = this->history[i].beatLoudness =
            nan;

    // The time axes now disagree with their series too: one has a fixed length, one is empty and
    // one is cut to 40.
    damaged.spaceTimes.resize (1000);
    damaged.essTimes.clear();
    damaged.widthFrameIndex.resize (40);
    damaged.bandRelDb[3] = damaged.recentBandRelDb[4] = damaged.exampleDecayDb[0] = damaged.exampleDecayDb[40] = nan;
    // The added endings and the event carry positions before the start and far past the end of the
    // data, along with NaN levels.
    damaged.spaceEndings.push_back ({ -600, -610, -20.0f, -500, true, nan, false, -3 });
    damaged.spaceEndings.push_back ({ 2300, 2290, nan, 9000, true, -9.0f, true, 5 });
    damaged.essEvents.push_back ({ -40, 90000, -20, 3.0f });

    // The usual size, then nothing at all, a very narrow one and a very flat one.
    for (const auto& [width, height] : { std::pair (800, 340), { 0, 0 }, { 20, 300 }, { 600, 10 } })
    {
        auto& shown = this->display;
        shown.setSize (width, height);
        this->feed();
        shown.advance (16.0);

        for (int step = 0; step < 8; ++step)
        {
            const auto tip = this->tipAt ((float) (width * step) / 8.0f, (float) height / 2.0f);
            // Looks for nan or inf with a character other than a small letter on both sides, so
            // words that contain those letters do not count.
            EXPECT_THAT (tip, testing::Not (testing::ContainsRegex ("[^a-z](nan|inf)[^a-z]")));
            test::render (800, 340, 1.0f, [&] (juce::Graphics& g) { shown.paint (g); });
        }
    }
}
} // namespace
