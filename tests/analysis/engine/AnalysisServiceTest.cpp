/*
 * Drives the analysis service by hand, from captured audio to published snapshot. The fixture puts
 * a tone into the FIFO, moves its own clock and runs one pass at a time, and a change of the
 * result version tells whether that pass published. The tests pin down when a snapshot appears,
 * what a reset or a new rate discards, and when the levels fall.
 */
#include "analysis/engine/AnalysisService.h"

#include <gtest/gtest.h>

namespace
{
/** The service with no thread, and a clock that moves only when told. */
class AnalysisServiceTest : public testing::Test
{
protected:
    AnalysisServiceTest() { service.prepare (48000.0, 0); }

    /** Captures so many frames of a 1 kHz tone. */
    void capture (int frames, float amplitude = 0.5f, bool playing = true)
    {
        // A frame is a tenth of a second: 4800 samples at 48 kHz, 4410 once the service runs at
        // 44.1 kHz.
        std::vector<float> samples ((size_t) (frames * service.sampleRate() / 10));

        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * (double) i / 48.0);

        const float* channel = samples.data();
        fifo.append ({ { &channel, 1 }, {}, (int) samples.size(), playing }, CaptureFifo::WhenFull::drop);
        fifo.commit();
    }

    /** Runs a pass and tells whether it published. */
    bool passAfter (double elapsedMs)
    {
        const auto before = service.resultVersion();
        service.serviceAnalysis (settings, nowMs += elapsedMs);
        return service.resultVersion() != before;
    }

    // Call this only after a publish, as the snapshot is null until then.
    size_t framesShown() const { return service.getSnapshot()->history.size(); }

    const ReferenceLibrary references;
    CaptureFifo fifo;
    // Declared after the FIFO and the references because it is built from them, and members are
    // initialised in this order.
    AnalysisService service { fifo, references };
    AnalysisService::Settings settings;
    double nowMs = 1000.0;
};
} // namespace

TEST_F (AnalysisServiceTest, WithoutAnEditorPublishesOnlyOnRequest)
{
    capture (3);
    EXPECT_FALSE (passAfter (500));
    EXPECT_EQ (service.getSnapshot(), nullptr);

    service.requestSnapshot();
    ASSERT_TRUE (passAfter (1));
    EXPECT_EQ (service.getSnapshot()->sequence, 1u);
    EXPECT_EQ (framesShown(), 3u);
    // One request buys one snapshot.
    EXPECT_FALSE (passAfter (500));
}

TEST_F (AnalysisServiceTest, WithAnEditorFollowsNewFramesTenTimesASecondAtMost)
{
    service.setEditorOpen (true);
    ASSERT_TRUE (passAfter (0));
    EXPECT_EQ (framesShown(), 0u);

    capture (1);
    // The last publish was at 1000 ms, so 1099 is too early and 1100 is just in time.
    EXPECT_FALSE (passAfter (99));
    EXPECT_TRUE (passAfter (1));
    EXPECT_EQ (framesShown(), 1u);
    EXPECT_FALSE (passAfter (500));
}

TEST_F (AnalysisServiceTest, AChangeOfSettingsIsJudgedAtOnce)
{
    service.setEditorOpen (true);
    capture (10);
    passAfter (0);

    // From the second row on, one field changes at a time, so each must trigger a publish by
    // itself. The passes are 1 ms apart, well inside the 100 ms limit that new frames have to wait
    // for.
    for (const AnalysisService::Judging judging : { AnalysisService::Judging { 3, 2.0f, false, false },
                                                    { 3, 1.0f, false, false },
                                                    { 3, 1.0f, true, false },
                                                    { 3, 1.0f, true, true } })
    {
        settings.judging = judging;
        ASSERT_TRUE (passAfter (1));
        EXPECT_EQ (service.getSnapshot()->verdict.rawMode, judging.rawMode);
        EXPECT_EQ (service.getSnapshot()->verdict.tolerance, judging.toleranceSigma);
        EXPECT_FALSE (passAfter (1));
    }
}

TEST_F (AnalysisServiceTest, ForgetsOnAResetOrANewRateButNotOnTheSameRate)
{
    LTASAnalyzer::Snapshot tone;
    service.setEditorOpen (true);
    capture (5);
    // Less than a hertz away counts as the same rate, so the five captured frames survive.
    service.prepare (48000.4, 0);
    passAfter (1);
    EXPECT_EQ (framesShown(), 5u);
    EXPECT_TRUE (service.toneAnalyser().readSnapshot (tone));

    service.requestReset();
    ASSERT_TRUE (passAfter (1));
    EXPECT_EQ (framesShown(), 0u);
    EXPECT_FALSE (service.toneAnalyser().readSnapshot (tone));

    capture (5);
    passAfter (1);
    capture (4); // still waiting in the FIFO when the rate changes
    service.prepare (44100.0, 0);
    capture (2);
    ASSERT_TRUE (passAfter (1));
    // Both the five frames already analysed and the four still waiting are gone.
    EXPECT_EQ (framesShown(), 2u);
}

TEST_F (AnalysisServiceTest, ALongPauseKeepsItsTimeButNotItsFrames)
{
    for (const auto amplitude : { 0.5f, 0.002f, 0.002f, 0.002f, 0.002f, 0.5f })
    {
        capture (10, amplitude);
        service.publishNow (settings, nowMs);
    }

    // Of the 40 quiet frames in the middle, 30 are kept and 10 dropped: 60 - 10 = 50. The dropped
    // ones still advance the index, so the last frame is number 59.
    EXPECT_EQ (framesShown(), 50u);
    EXPECT_EQ (service.getSnapshot()->history.back().frameIndex, 59);
}

TEST_F (AnalysisServiceTest, LevelsFallWhenTheAudioOrTheTransportStops)
{
    capture (4);
    passAfter (0);
    passAfter (300);
    EXPECT_NEAR (service.getLevels().peakDb, -6.02f, 0.01f);
    EXPECT_EQ (service.framesReceived(), 4);

    // This is 301 ms after the last audio; at 300 ms the levels still stood.
    passAfter (1);
    EXPECT_EQ (service.getLevels().peakDb, -120.0f);
    EXPECT_TRUE (service.getLevels().valid);

    capture (1);
    passAfter (1);
    EXPECT_GT (service.getLevels().loudness, -20.0f);

    // The clock moves by just 2 ms here, so it is the stopped transport that brings the level
    // down, not the age of the audio.
    capture (3, 0.5f, false);
    passAfter (1);
    passAfter (1);
    EXPECT_EQ (service.getLevels().loudness, -120.0f);
}
