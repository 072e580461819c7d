#pragma once

#include "playback/Take.h"

/** A generated singer and beat, for tests, benchmarks and the host.

    The singer is a good vocal by the bundled references: with the beat on the sidechain, all seven tabs are valid
    after fullTakeSeconds and none asks for a fix. The audio is the same on every run and platform (to rounding),
    and at every sample rate; a longer take begins with the shorter one.
*/
namespace signals
{
/** Long enough for the ten phrase endings that SPACE needs. */
constexpr double fullTakeSeconds = 30.0;

/** The singer sings one phrase in each bar, and rests until the next. */
constexpr double barSeconds = 2.4;

constexpr double phraseStartSeconds (int phrase)
{
    return 0.3 + phrase * barSeconds;
}

/** The gain at which an ingredient is left out. */
constexpr float offDb = -100.0f;

/** Departures from the good vocal that cannot be made from the finished audio. */
struct Singer
{
    float essDb = 0.0f;    ///< Gain on the esses alone.
    float reverbDb = 0.0f; ///< Gain on the stereo reverb. With offDb both channels are the same dry voice.
    bool staccato = false; ///< Short notes with silence between them.
};

/** The stereo vocal, at about -23 LUFS. */
juce::AudioBuffer<float> vocal (double seconds, double sampleRate, const Singer& singer = {});

/** Stereo drums, bass and chords, at the level of a good mix with the vocal. */
juce::AudioBuffer<float> beat (double seconds, double sampleRate);

/** The vocal with the beat on the sidechain. */
playback::Take song (double seconds = fullTakeSeconds, double sampleRate = 48000.0, const Singer& singer = {});
} // namespace signals
