/*
 * Sings a repeatable vocal: bursts of noise and wavetable notes go onto one channel, which is
 * copied to the other, given a stereo reverb and resampled last. Performance keeps a write
 * position and one random generator across its phrases, so vocal() has to sing them in order from
 * zero. A sound is generated in full even where the track cuts it off, so the draws for a phrase
 * do not depend on the take's length.
 */
#include "playback/Resample.h"
#include "support/signals/Song.h"
#include "support/signals/Synthesis.h"

namespace signals
{
namespace
{
// One draw more or less, anywhere, changes what is sung after it.
constexpr juce::int64 seed = 7;

// The voiced sound follows the median tone curve of the reference songs, less what the esses add.
constexpr std::array<SpectrumPoint, 14> voiceSpectrum { {
    { 160.0f, -39.5f },
    { 250.0f, -33.5f },
    { 400.0f, -32.5f },
    { 630.0f, -30.5f },
    { 800.0f, -31.0f },
    { 1250.0f, -34.0f },
    { 1600.0f, -35.0f },
    { 2000.0f, -38.0f },
    { 3150.0f, -40.0f },
    { 4000.0f, -42.0f },
    { 5000.0f, -49.0f },
    { 8000.0f, -53.0f },
    { 12500.0f, -55.0f },
    { 17000.0f, -66.0f },
} };

constexpr std::array scaleHz { 174.61f, 196.0f, 220.0f, 261.63f, 293.66f, 349.23f, 392.0f }; // F major pentatonic

constexpr float vowelColourDb = 3.0f; // each syllable bends the spectrum by up to this much
constexpr float phraseSwingDb = 2.5f;
constexpr float syllableSwingDb = 2.0f;
constexpr float vibratoHz = 5.5f;
constexpr float vibratoDepth = 0.018f;
constexpr float breathDb = -33.0f;
constexpr double breathLowHz = 50.0, breathHighHz = 2000.0;
// Also the length of a note's fades, so that one syllable's fade out lies under the next one's
// fade in and the two gains add up to one.
constexpr double joinSeconds = 0.03; // syllables overlap by this much
// The next syllable starts 0.14 s later at the earliest, which leaves at least 0.07 s of silence.
constexpr double staccatoSeconds = 0.07, staccatoHeldSeconds = 0.27;

constexpr double essSeconds = 0.09;
constexpr double essLowHz = 5800.0, essHighHz = 9000.0;
constexpr float essDb = -12.5f;
constexpr float essSwingDb = 2.0f;

constexpr float reverbDb = -20.5f;

/** Sings phrase after phrase onto the first channel of a track. */
class Performance
{
public:
    Performance (juce::AudioBuffer<float>& trackToFill, const Singer& singerToUse)
        : track (trackToFill),
          singer (singerToUse)
    {
    }

    /** An ess, a few short syllables (with a second ess in every third phrase) and a held note. */
    void singPhrase (int phrase)
    {
        // Setting the time from the phrase number keeps each phrase on its bar, wherever the last
        // one stopped. The dry singing ends within 1.1 + 0.34 + 0.5 + 0.03 = 1.97 s, before the
        // next phrase at 2.4 s.
        now = phraseStartSeconds (phrase);
        const auto heldNoteStart = now + between (random, 0.85f, 1.1f);
        const auto levelDb = between (random, -phraseSwingDb, phraseSwingDb);

        singEss();

        for (int syllable = 0; now < heldNoteStart; ++syllable)
        {
            // The loop always gets as far as syllable 2: the first ess and two syllables take at
            // most 0.075 + 0.34 + 0.34 = 0.755 s, and the held note waits for at least 0.85 s.
            if (syllable == 2 && phrase % 3 == 1)
                singEss();

            const auto seconds = between (random, 0.14f, 0.34f);
            // Staccato shortens the sound but not the step to the next note. Shorter notes draw
            // less noise, so later pitches and levels differ too.
            singNote (singer.staccato ? staccatoSeconds : seconds + joinSeconds, levelDb);
            now += seconds;
        }

        const auto heldSeconds = between (random, 0.35f, 0.5f);
        singNote (singer.staccato ? staccatoHeldSeconds : heldSeconds + joinSeconds, levelDb);
    }

private:
    void singEss()
    {
        auto ess = bandNoise (essSeconds, essLowHz, essHighHz, random);
        fade (ess, essSeconds / 2, essSeconds / 2);
        mixInto (track, 0, now, ess, essDb + singer.essDb + between (random, -essSwingDb, essSwingDb));
        // The next note starts 0.015 s before the ess has ended.
        now += essSeconds - joinSeconds / 2;
    }

    void singNote (double seconds, float phraseDb)
    {
        const auto pitchHz = scaleHz[(size_t) random.nextInt ((int) scaleHz.size())];
        // A temporary spectrum is enough, since the constructor keeps only the finished cycle.
        Wavetable vowel (pitchHz, nextVowelSpectrum(), random);

        auto sound = bandNoise (seconds, breathLowHz, breathHighHz, random);
        const auto breathGain = juce::Decibels::decibelsToGain (breathDb);
        const auto vibratoStep = (float) (juce::MathConstants<double>::twoPi * vibratoHz / renderRate);

        for (size_t i = 0; i < sound.size(); ++i)
        {
            const auto vibrato = 1.0f + vibratoDepth * std::sin (vibratoStep * (float) i);
            sound[i] = breathGain * sound[i] + vowel.next (pitchHz * vibrato);
        }

        fade (sound, joinSeconds, joinSeconds);
        mixInto (track, 0, now, sound, phraseDb + between (random, -syllableSwingDb, syllableSwingDb));
    }

    std::vector<SpectrumPoint> nextVowelSpectrum()
    {
        std::vector spectrum (voiceSpectrum.begin(), voiceSpectrum.end());

        for (auto& point : spectrum)
            point.bandDb += between (random, -vowelColourDb, vowelColourDb);

        return spectrum;
    }

    juce::AudioBuffer<float>& track;
    const Singer singer;
    juce::Random random { seed };
    double now = 0.0;
};

void addReverb (juce::AudioBuffer<float>& track, float gainDb)
{
    juce::Reverb reverb;
    reverb.setParameters ({ .roomSize = 0.75f,
                            .damping = 0.5f,
                            .wetLevel = juce::Decibels::decibelsToGain (reverbDb + gainDb),
                            .dryLevel = 0.5f, // the framework doubles it
                            .width = 0.8f });
    reverb.setSampleRate (renderRate); // after the parameters, so that they apply from the first sample
    reverb.processStereo (track.getWritePointer (0), track.getWritePointer (1), track.getNumSamples());
}
} // namespace

juce::AudioBuffer<float> vocal (double seconds, double sampleRate, const Singer& singer)
{
    juce::AudioBuffer<float> track (2, samplesIn (seconds));
    track.clear();

    Performance performance (track, singer);

    // A take of 3 s gets the phrases at 0.3 and 2.7 s, and mixInto cuts the second one short.
    for (int phrase = 0; phraseStartSeconds (phrase) < seconds; ++phrase)
        performance.singPhrase (phrase);

    track.copyFrom (1, 0, track, 0, 0, track.getNumSamples());

    if (singer.reverbDb > offDb)
        addReverb (track, singer.reverbDb);

    return playback::resample (std::move (track), renderRate, sampleRate);
}
} // namespace signals
