/*
 * Synthesises a backing beat in stereo from tuned notes and drum sounds. renderLoop() mixes four
 * bars, one for each chord, at the fixed render rate. beat() repeats that loop up to the wanted
 * length and converts the result to the caller's sample rate. The seed is fixed, so the loop
 * doesn't depend on the length or rate asked for.
 */
#include "playback/Resample.h"
#include "support/signals/Song.h"
#include "support/signals/Synthesis.h"

namespace signals
{
namespace
{
constexpr juce::int64 seed = 11;
constexpr int eighthsPerBar = 8;
constexpr double eighthSeconds = barSeconds / eighthsPerBar;

using Chord = std::array<float, 3>;

// D minor, B flat, F and C, root first.
constexpr std::array<Chord, 4> chordsHz { {
    { 146.83f, 174.61f, 220.0f },
    { 116.54f, 146.83f, 174.61f },
    { 174.61f, 220.0f, 261.63f },
    { 130.81f, 164.81f, 196.0f },
} };

// The chords leave the voice as much room in each octave as the reference songs' beats do.
constexpr std::array<SpectrumPoint, 7> chordSpectrum { {
    { 100.0f, -39.0f },
    { 280.0f, -35.0f },
    { 570.0f, -40.0f },
    { 1100.0f, -41.5f },
    { 2300.0f, -43.5f },
    { 4500.0f, -48.0f },
    { 10000.0f, -58.0f },
} };

constexpr std::array<SpectrumPoint, 3> bassSpectrum { { { 50.0f, -33.0f }, { 120.0f, -35.0f }, { 400.0f, -52.0f } } };

constexpr float kickDb = -15.0f, snareDb = -16.0f, hatDb = -25.0f;
// Lowers one side of a sound to move it towards the other.
constexpr float offCentreDb = -4.0f;

// Fills one whole bar, so successive chords meet at the bar line.
std::vector<float> note (float hz, std::span<const SpectrumPoint> spectrum, juce::Random& random)
{
    Wavetable tone (hz, spectrum, random);
    std::vector<float> sound ((size_t) samplesIn (barSeconds));
    std::generate (sound.begin(), sound.end(), [&] { return tone.next (hz); });
    fade (sound, 0.02, 0.1);
    return sound;
}

// The second fade time is the sound's whole length, where note() uses a fixed 0.1 s.
std::vector<float> struck (std::vector<float> sound)
{
    fade (sound, 0.001, (double) sound.size() / renderRate);
    return sound;
}

/** A sine that drops quickly from 130 to 50 Hz. */
std::vector<float> kickDrum()
{
    constexpr double restHz = 50.0, dropHz = 80.0, dropSeconds = 0.03;
    std::vector<float> sound ((size_t) samplesIn (0.22));

    for (size_t i = 0; i < sound.size(); ++i)
    {
        const auto time = (double) i / renderRate;
        // This is the integral of the frequency 50 + 80 * exp (-time / 0.03), which is 130 Hz at
        // the start and about 79 Hz after 0.03 s. Multiplying the falling frequency by the time
        // instead would give a wrong pitch.
        const auto cycles = restHz * time + dropHz * dropSeconds * (1.0 - std::exp (-time / dropSeconds));
        sound[i] = (float) std::sin (juce::MathConstants<double>::twoPi * cycles);
    }

    return struck (std::move (sound));
}

/** One time through the chords. */
juce::AudioBuffer<float> renderLoop()
{
    juce::AudioBuffer<float> loop (2, samplesIn (barSeconds * chordsHz.size()));
    // A new AudioBuffer holds undefined samples, and the sounds are mixed into what is there.
    loop.clear();

    const auto play = [&loop] (double start, const std::vector<float>& sound, float leftDb, float rightDb)
    {
        mixInto (loop, 0, start, sound, leftDb);
        mixInto (loop, 1, start, sound, rightDb);
    };

    // One generator serves the noises and the notes, so reordering these calls can change the
    // sound.
    juce::Random random (seed);
    const auto kick = kickDrum();
    const auto snare = struck (bandNoise (0.16, 300.0, 5000.0, random));
    const auto hat = struck (bandNoise (0.06, 7000.0, 13000.0, random));

    for (size_t bar = 0; bar < chordsHz.size(); ++bar)
    {
        const auto start = (double) bar * barSeconds;
        const auto [root, third, fifth] = chordsHz[bar];

        // The bass plays an octave below the root: 73.4 Hz under D minor's 146.83 Hz. Both sit in
        // the centre, while the third leans left and the fifth right.
        play (start, note (root / 2, bassSpectrum, random), 0.0f, 0.0f);
        play (start, note (root, chordSpectrum, random), 0.0f, 0.0f);
        play (start, note (third, chordSpectrum, random), 0.0f, offCentreDb);
        play (start, note (fifth, chordSpectrum, random), offCentreDb, 0.0f);

        // The hat plays on every eighth and leans right, at -29 dB on the left and -25 dB on the
        // right.
        for (int eighth = 0; eighth < eighthsPerBar; ++eighth)
            play (start + eighth * eighthSeconds, hat, hatDb + offCentreDb, hatDb);

        // Eighths count from 0, so with two to a beat the kick falls on beats one and three and
        // just after three, and the snare below on two and four.
        for (const auto eighth : { 0, 4, 5 })
            play (start + eighth * eighthSeconds, kick, kickDb, kickDb);

        for (const auto eighth : { 2, 6 })
            play (start + eighth * eighthSeconds, snare, snareDb, snareDb);
    }

    return loop;
}
} // namespace

juce::AudioBuffer<float> beat (double seconds, double sampleRate)
{
    // Rendered on the first call and kept for later ones. Resampling comes last, so one loop
    // serves every sample rate.
    static const auto loop = renderLoop();
    juce::AudioBuffer<float> track (2, samplesIn (seconds));

    // The last pass copies what still fits: a loop of 100 samples fills a track of 250 with 100,
    // 100 and 50. Every sample gets written, so the track needs no clearing.
    for (int start = 0; start < track.getNumSamples(); start += loop.getNumSamples())
        for (int channel = 0; channel < track.getNumChannels(); ++channel)
            track.copyFrom (channel, start, loop, channel, 0,
                            std::min (loop.getNumSamples(), track.getNumSamples() - start));

    return playback::resample (std::move (track), renderRate, sampleRate);
}
} // namespace signals
