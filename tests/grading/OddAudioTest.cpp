#include "analysis/ReferenceLibrary.h"
#include "playback/Analyse.h"

#include <gtest/gtest.h>

namespace
{
struct OddAudio
{
    const char* name;
    std::function<float (int channel, int sample)> sampleAt;
};

float noise()
{
    static juce::Random random (11);
    return random.nextFloat() * 2.0f - 1.0f;
}

const OddAudio oddAudio[] {
    { "silence", [] (int, int) { return 0.0f; } },
    { "DC", [] (int, int) { return 0.5f; } },
    { "full-scale noise", [] (int, int) { return noise(); } },
    { "NaN", [] (int, int) { return NAN; } },
    { "noise with infinities", [] (int, int i) { return i % 997 == 0 ? INFINITY : 0.1f * noise(); } },
    { "a click", [] (int, int i) { return i == 2000 ? 1.0f : 0.0f; } },
    { "Nyquist", [] (int, int i) { return i % 2 == 0 ? 1.0f : -1.0f; } },
    { "only left", [] (int channel, int) { return channel == 0 ? noise() : 0.0f; } },
    { "cancelling DC", [] (int channel, int) { return channel == 0 ? 0.5f : -0.5f; } },
    { "denormals", [] (int, int) { return 1.0e-40f * noise(); } },
    { "99 dB over", [] (int, int) { return 9.0e4f * noise(); } },
    { "near overflow", [] (int, int) { return 3.0e38f * noise(); } },
};

playback::Take takeOf (const OddAudio& audio, double sampleRate)
{
    playback::Take take;
    take.sampleRate = sampleRate;
    take.vocal.setSize (2, (int) (3.5 * sampleRate));

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < take.length(); ++i)
            take.vocal.setSample (channel, i, audio.sampleAt (channel, i));

    take.beat = take.vocal;
    take.beat.reverse (0, take.length());
    return take;
}

void expectSound (const LaneVerdict& v)
{
    for (const auto score :
         { v.toneScore, v.dynamicsScore, v.recordingScore, v.essesScore, v.spaceScore, v.widthScore, v.rawScore })
        EXPECT_TRUE (score >= 0.0f && score <= 100.0f) << score;

    // The figures that the advice puts into words.
    for (const auto figure : { v.peakDb,
                               v.vocalRmsDb,
                               v.crestDb,
                               v.crestPercentile,
                               v.plrDb,
                               v.lraDb,
                               v.vocalLoudness,
                               v.vocalVsBeatDb,
                               v.movementDb,
                               v.bandReferenceDb,
                               v.snrDb,
                               v.clipPercent,
                               v.decayP25Ms,
                               v.proximityRatio,
                               v.widthBands[0].sideToMidDb,
                               v.widthBands[0].balanceDb,
                               v.widthBands[0].correlation,
                               v.wet100MedianDb,
                               v.prominenceP90Db,
                               v.essCentreHz })
        EXPECT_TRUE (std::isfinite (figure));

    for (const auto* findings : { &v.dynamicsFindings, &v.toneFindings, &v.recordingFindings })
    {
        for (const auto& found : *findings)
        {
            const auto text = found.message + " " + found.fix;
            EXPECT_FALSE (text.containsWholeWord ("nan") || text.containsWholeWord ("inf") || text.contains ("21474"))
                << text;
            EXPECT_TRUE (std::isfinite (found.penalty + found.hz + found.dB)) << text;
        }
    }
}

LaneVerdict verdictOf (const playback::Take& take)
{
    static const ReferenceLibrary library {};
    const auto engine = std::make_unique<AnalysisEngine>();
    playback::analyse (*engine, take);
    return engine->grade (library.forLane (0), 2.0f, true).verdict;
}
} // namespace

TEST (OddAudio, NeverPutsNanOrInfinityIntoAScoreOrAText)
{
    for (const auto sampleRate : { 1234.0, 44100.0 })
    {
        for (const auto& audio : oddAudio)
        {
            SCOPED_TRACE (testing::Message() << audio.name << " at " << sampleRate << " Hz");
            expectSound (verdictOf (takeOf (audio, sampleRate)));
        }
    }
}

TEST (OddAudio, IsStillGradedWhenTheFramesListsOverflow)
{
    const auto verdict = verdictOf (takeOf ({ "noise", [] (int, int) { return 0.2f * noise(); } }, 1.2e6));
    EXPECT_TRUE (verdict.overallValid);
    expectSound (verdict);
}
