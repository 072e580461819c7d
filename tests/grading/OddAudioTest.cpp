/*
 * Puts extreme and broken signals through the whole analysis and checks that scores, figures and
 * texts stay finite. takeOf() makes a take of nothing but such a signal, while interruptedBy()
 * cuts it into a song. Either way expectSoundResults() analyses the take, grades it in both modes
 * and hands each verdict, and the advice drawn from it, to the expectSound() overloads.
 */
#include "analysis/ReferenceLibrary.h"
#include "grading/advice/Advice.h"
#include "playback/Analyse.h"
#include "support/signals/Song.h"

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
    // The fixed seed repeats the sequence from run to run, but one generator serves all callers,
    // so the samples also depend on which tests ran earlier in the process.
    static juce::Random random (11);
    return random.nextFloat() * 2.0f - 1.0f;
}

// The scales sit at the edges of float: 1e-40 is below the smallest normal value, 9e4 is 99 dB
// above full scale, and 3e38 still fits although its square does not. The click at sample 2000
// falls inside the take even at 1234 Hz, where it has 4319 samples.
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

    // Played backwards, the beat has the vocal's spectrum but, unless the signal is constant or
    // symmetric, not its samples.
    take.beat = take.vocal;
    take.beat.reverse (0, take.length());
    return take;
}

/** Half a second of it in every seven, in a song on which every tab has something to say. */
playback::Take interruptedBy (const OddAudio& audio, playback::Take song)
{
    const auto second = (int) song.sampleRate;

    // At 22050 Hz this replaces the first 11025 of every 154350 samples, starting with sample 0,
    // in both tracks at once. The song came by value, so the caller's copy stays whole.
    for (auto* track : { &song.vocal, &song.beat })
        for (int channel = 0; channel < track->getNumChannels(); ++channel)
            for (int i = 0; i < track->getNumSamples(); ++i)
                if (i % (7 * second) < second / 2)
                    track->setSample (channel, i, audio.sampleAt (channel, i));

    return song;
}

// The word resonance contains "nan" and is taken out first. Any other wording with "nan" or "inf"
// in it, such as "info", would fail here as well.
void expectOnlyNumbersIn (const juce::String& text)
{
    // An infinity that was rounded on its way into a text reads as the largest int.
    EXPECT_FALSE (text.replace ("resonance", "").contains ("nan") || text.contains ("inf") || text.contains ("21474"))
        << text;
}

void expectSound (const TabAdvice& advice)
{
    for (const auto& text : { advice.headline, advice.subhead, advice.action, advice.detail, advice.valueText })
        expectOnlyNumbersIn (text);

    // One check covers the whole sum, because a NaN or an infinity survives addition, and opposite
    // infinities make a NaN.
    EXPECT_TRUE (std::isfinite (advice.gaugeMin + advice.gaugeMax + advice.value + advice.bandLo + advice.bandHi
                                + advice.marker))
        << advice.headline;
}

void expectSound (const LaneVerdict& v)
{
    // A NaN fails both comparisons, so the range check catches it too.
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
            expectOnlyNumbersIn (found.message + " " + found.fix);
            EXPECT_TRUE (std::isfinite (found.penalty + found.hz + found.dB)) << found.message;
        }
    }
}

/** Checks the verdict and the advice of every tab in both modes. Returns one of the verdicts. */
LaneVerdict expectSoundResults (const playback::Take& take)
{
    // Shared by all takes, as grading only reads from it. The engine is new for each take, so that
    // nothing of one signal reaches the next.
    static const ReferenceLibrary library {};
    const auto references = library.forLane (0);
    const auto engine = std::make_unique<AnalysisEngine>();
    playback::analyse (*engine, take);
    LaneVerdict verdict;

    // Both modes grade the same analysis. Raw mode comes last, so its verdict is the one returned.
    for (const auto rawMode : { false, true })
    {
        verdict = engine->grade (references, 1.0f, rawMode).verdict;
        expectSound (verdict);

        for (const auto tab : tabs::all)
            expectSound (Advice::forTab (tab, verdict, references, "hits", true, nullptr));
    }

    return verdict;
}
} // namespace

TEST (OddAudio, NeverPutsNanOrInfinityIntoAScoreOrAText)
{
    // At 1234 Hz nothing above 617 Hz can exist, so the higher bands have no signal to measure.
    for (const auto sampleRate : { 1234.0, 44100.0 })
    {
        for (const auto& audio : oddAudio)
        {
            SCOPED_TRACE (testing::Message() << audio.name << " at " << sampleRate << " Hz");
            expectSoundResults (takeOf (audio, sampleRate));
        }
    }
}

TEST (OddAudio, DoesNotSpoilTheSongAroundIt)
{
    const auto song = signals::song (signals::fullTakeSeconds, 22050.0);

    // Cycles through NaN, plus infinity and minus infinity, sample by sample.
    const OddAudio broken { "", [] (int, int i) {
                               return std::array { NAN, INFINITY, -INFINITY }[(std::size_t) i % 3];
                           } };

    const auto v = expectSoundResults (interruptedBy (broken, song));
    // Finite results alone would not do: these parts must still find enough intact song to be
    // graded.
    EXPECT_TRUE (v.overallValid && v.maskingValid && v.widthValid && v.spaceValid && v.essesValid);
}

TEST (OddAudio, IsStillGradedWhenTheFramesListsOverflow)
{
    const OddAudio hiss { "noise", [] (int, int) { return 0.2f * noise(); } };
    // At 1.2 MHz the take has 4.2 million samples per channel, while the noise itself is ordinary
    // and stays below full scale.
    EXPECT_TRUE (expectSoundResults (takeOf (hiss, 1.2e6)).overallValid);
}
