/*
 * Checks the timing code around the window's frames: pacing, the choice of frame rate, meter
 * movement, usage counting and the test for live playback. Most tests hand in their own clock
 * values, so minutes of use pass without waiting; only the frame driver is left to run on real
 * messages. The usage tests also go through the settings, where a newly made UiPrefs shows what
 * was saved.
 */
#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/editor/frames/FrameDriver.h"
#include "ui/editor/frames/FrameRatePolicy.h"
#include "ui/editor/frames/MeterBallistics.h"
#include "ui/editor/frames/Usage.h"
#include "ui/editor/results/Liveness.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;

// The pacer can only skip whole blanks, so the delivered rate is the display's rate divided by the
// nearest whole number. At 144 Hz, 144 / 62 is 2.3, so every second blank is used and 72 fps come
// out; at 240 Hz, 240 / 31 is 7.7, so every eighth gives 30.
TEST (VblankPacer, ThinsAnyDisplayToTheWantedRateAndSmoothsLateArrivals)
{
    struct Case
    {
        double displayHz, wantedFps, deliveredFps;
    };

    for (const auto& [displayHz, wantedFps, deliveredFps] :
         { Case { 60, 62, 60 }, { 60, 31, 30 }, { 144, 62, 72 }, { 240, 31, 30 } })
    {
        VblankPacer pacer;
        std::vector<double> frames;

        for (int blank = 0; blank < (int) displayHz * 2; ++blank)
        {
            const auto ms = 1000.0 + blank * 1000.0 / displayHz;

            // The second time runs 0, 1 or 2 ms behind the even grid, as a late callback would.
            // The first blanks are left out to let the pacer settle, and blanks it skips return
            // nothing.
            if (const auto frame = pacer.onVblank (ms, ms + (blank % 3), 1000.0 / wantedFps); frame && blank > 30)
                frames.push_back (*frame);
        }

        for (size_t i = 1; i < frames.size(); ++i)
            ASSERT_NEAR (frames[i] - frames[i - 1], 1000.0 / deliveredFps, 0.2) << displayHz << " Hz";
    }
}

TEST (VblankPacer, KeepsItsPhaseAcrossMissedBlanks)
{
    VblankPacer pacer;
    pacer.onVblank (1000.0, 1000.0, 10.0);
    pacer.onVblank (1010.0, 1010.0, 10.0);
    // Nine frames were missed and this one arrives 7 ms late, yet the answer is still on the 10 ms
    // grid that began at 1000.
    EXPECT_EQ (pacer.onVblank (1100.0, 1107.0, 10.0), 1100.0);
}

// The window figures of the benchmarks count what a frame paints, so the headless window must paint as a real one.
TEST (HeadlessWindow, PaintsOnlyTheMarkedAreasAtItsScaleAndKeepsTheRest)
{
    struct Filled : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (ink); }
        juce::Colour ink = juce::Colours::red;
    };

    constexpr float scale = 2.0f;
    Filled panel;
    panel.setSize (40, 30);
    test::Window window (panel);

    EXPECT_EQ (window.paintRepainted (scale).getBounds(), panel.getLocalBounds()) << "a new picture is drawn whole";
    EXPECT_EQ (window.getPicture().getBounds(), juce::Rectangle (80, 60));

    // The colour changes without a repaint of the whole panel, so whatever is still red afterwards
    // was not painted again.
    panel.ink = juce::Colours::blue;
    panel.repaint (0, 0, 4, 4);
    panel.repaint (30, 20, 10, 10);
    const auto painted = window.paintRepainted (scale);

    EXPECT_EQ (painted.getNumRectangles(), 2);
    // At scale 2 the 4 by 4 area covers 8 by 8 pixels and the 10 by 10 area 20 by 20: 464 blue
    // pixels out of 4800.
    EXPECT_EQ (test::findPixels (window.getPicture(), juce::Colours::blue).count, 8 * 8 + 20 * 20);
    EXPECT_EQ (test::findPixels (window.getPicture(), juce::Colours::red).count, 80 * 60 - 8 * 8 - 20 * 20);
    // Painting uses up the marks, so a second call with no new repaint finds nothing to do.
    EXPECT_TRUE (window.paintRepainted (scale).isEmpty());
}

TEST (FrameDriver, DeliversFramesWithoutAVerticalBlank)
{
    juce::Component hidden;
    auto frames = 0;
    const FrameDriver driver (
        hidden, [&] (double) { ++frames; }, 62.0);
    EXPECT_TRUE (test::runMessagesUntil ([&] { return frames >= 3; }));
}

struct FrameRatePolicyTest : testing::Test
{
    FrameRatePolicyTest()
    {
        policy.onLog = [this] (const juce::String& line) { lines.push_back (line.toStdString()); };
    }

    // Adds equal frames on a clock that runs on between calls, and returns the rate the policy
    // then wants.
    double run (int frames, double gapMs, float paintMs = 1.0f)
    {
        while (frames-- > 0)
            policy.addFrame ({ nowMs += gapMs, gapMs, 16.67, paintMs, TabId::space, { 900, 660 } });

        return policy.framesPerSecond();
    }

    FrameRatePolicy policy;
    std::vector<std::string> lines;
    double nowMs = 1000.0;
};

TEST_F (FrameRatePolicyTest, SlowPaintingHalvesTheRateUntilItIsClearlyQuickAgain)
{
    // Two limits keep the rate from flapping: painting must exceed 8 ms to halve it and drop below
    // 4 ms to restore it. Exactly 8.0 and exactly 4.0 change nothing.
    EXPECT_EQ (run (1, 16.0, 8.0f), 62.0);
    EXPECT_EQ (run (1, 16.0, 8.1f), 31.0);
    EXPECT_EQ (run (1, 32.0, 4.0f), 31.0);
    EXPECT_EQ (run (1, 32.0, 3.9f), 62.0);
}

TEST_F (FrameRatePolicyTest, ABusyHostHalvesTheRateUntilTenCalmSeconds)
{
    EXPECT_EQ (run (10, 5000.0), 62.0) << "a hidden window is not a busy host";
    EXPECT_EQ (run (4, 40.0), 62.0);
    EXPECT_EQ (run (1, 40.0), 31.0);
    // 340 frames of 32 ms are 10.9 seconds, not yet enough here; the full rate returns within the
    // next 40, by 12.2 seconds.
    EXPECT_EQ (run (340, 32.0), 31.0);
    EXPECT_EQ (run (40, 32.0), 62.0);
    EXPECT_THAT (lines, ElementsAre ("window: the host is busy (14% of frames late) - 30 fps until it calms down",
                                     "window: the host is calm again - back to 60 fps"));
}

TEST_F (FrameRatePolicyTest, ReportsEveryHalfMinute)
{
    // 1500 frames of 20 ms make the 30 seconds and the 50 fps of the report. One more frame is fed
    // than the report counts.
    run (1501, 20.0, 1.5f);
    EXPECT_THAT (lines,
                 ElementsAre ("window Space: 1500 frames in 30 s (50 fps, cap 62, refresh 16.7 ms), 0 late (over twice "
                              "the frame time), worst gap 20 ms, paint 1.5 ms a frame, 900x660"));
}

void hear (Usage& usage, int seconds)
{
    for (int frame = 0; frame < seconds * 10; ++frame)
        usage.addFrame (0.0, 500.0, true); // a stalled frame counts for a tenth of a second
}

TEST (Usage, CountsADayOnceItHasFiveMinutesOfSinging)
{
    UiPrefs::settingsFile().deleteFile();
    UiPrefs prefs;
    Usage usage (prefs);
    // The framework counts months from 0, so these are the first two days of January.
    const juce::Time monday (2024, 0, 1, 12, 0), tuesday (2024, 0, 2, 12, 0);

    // The seconds add up within a day: 200 are too few, 301 count the day, and 400 more do not
    // count it twice. Tuesday starts again from nothing, so its first 200 leave the count at 1.
    for (const auto& [day, seconds, days] : { std::tuple (monday, 200, 0),
                                              { monday, 101, 1 },
                                              { monday, 400, 1 },
                                              { tuesday, 200, 1 },
                                              { tuesday, 101, 2 } })
    {
        hear (usage, seconds);
        usage.addFrame (0.0, 100.0, false);
        usage.commitUsage (day);
        EXPECT_EQ (UiPrefs().useDays, days);
    }

    // The total is 200 + 101 + 400 + 200 + 101. The five frames without singing would have added
    // half a second, which the tolerance would not hide.
    EXPECT_NEAR (UiPrefs().useSeconds, 1002.0, 0.01);
    EXPECT_EQ (UiPrefs().useDay, "2024-01-02");
}

TEST (Usage, AsksARegularForARatingOnceAWindowAfterHalfAMinute)
{
    struct Case
    {
        int days;
        double seconds;
        int asks;
        bool rated, asked;
    };

    // The first user just meets every condition: two days, 900 seconds, fewer than three asks and
    // no rating yet. Each of the others misses exactly one.
    for (const auto& user : { Case { 2, 900, 2, false, true },
                              { 1, 900, 0, false, false },
                              { 2, 899, 0, false, false },
                              { 2, 900, 3, false, false },
                              { 2, 900, 0, true, false } })
    {
        UiPrefs prefs;
        std::tie (prefs.useDays, prefs.useSeconds, prefs.rateAsks, prefs.rated) =
            std::tie (user.days, user.seconds, user.asks, user.rated);
        Usage usage (prefs);

        hear (usage, 29);
        EXPECT_FALSE (usage.takeRatingAsk());
        hear (usage, 2);
        EXPECT_EQ (usage.takeRatingAsk(), user.asked);
        // Taking the ask uses it up, so this window does not ask again.
        EXPECT_FALSE (usage.takeRatingAsk());
        EXPECT_EQ (prefs.rateAsks, user.asks + (user.asked ? 1 : 0));
    }
}

TEST (Usage, WindowsThatAreOpenTogetherShareTheLastAsk)
{
    UiPrefs prefs;
    prefs.rated = false;
    prefs.useDays = prefs.rateAsks = 2;
    prefs.useSeconds = 900.0;
    Usage first (prefs), second (prefs);

    // Both windows have heard enough, but the first one's ask raises the shared count from 2 to 3,
    // and the second must notice that when its turn comes.
    hear (first, 31);
    hear (second, 31);
    EXPECT_TRUE (first.takeRatingAsk());
    EXPECT_FALSE (second.takeRatingAsk());
}

TEST (MeterBallistics, PeakRisesAtOnceAndFallsTwentyDecibelsASecondOnceReadingsStop)
{
    MeterBallistics meters;
    const RollingStats::ShortTermLevels levels { true, -6.0f, -20.0f, -18.0f };

    meters.animateMeters (1000.0, levels, 1);
    EXPECT_EQ (meters.peakDb, -6.0f);

    for (auto ms = 1010.0; ms < 1295.0; ms += 10.0)
        meters.animateMeters (ms, levels, 1);

    EXPECT_NEAR (meters.loudnessDb, -18.0f, 0.1f);

    // The reading keeps the number 1, so no new one has come in. At 20 dB a second, the drop from
    // -6 to -26 takes the second from 1290 to 2290 ms, which means the peak held until then.
    for (auto ms = 1300.0; ms < 2295.0; ms += 10.0)
        meters.animateMeters (ms, levels, 1);

    EXPECT_NEAR (meters.peakDb, -26.0f, 0.01f);
    EXPECT_LT (meters.loudnessDb, -119.0f);
}

TEST (Liveness, ReturnsWhenTheTimeStartsAgainFromZero)
{
    Liveness liveness;
    liveness.note (60.0, 1000.0);
    // The song position has not moved since 1000 ms, so this note does not extend the 400 ms for
    // which playback counts as live.
    liveness.note (60.0, 1399.0);
    EXPECT_TRUE (liveness.isLive (1399.0));
    EXPECT_FALSE (liveness.isLive (1400.0));

    liveness.note (0.0, 5000.0);
    liveness.note (0.5, 5500.0);
    EXPECT_TRUE (liveness.isLive (5600.0));
}
} // namespace
