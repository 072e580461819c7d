#pragma once

#include "playback/Take.h"

/** What can befall a vocal between the singer and the plug-in. Each effect changes a take in place. */
namespace test::effects
{
using Effect = std::function<void (playback::Take&)>;

Effect gain (float dB);
Effect rightChannelGain (float factor);
Effect monoTrack();

/** Flattens whatever exceeds a level. */
Effect clip (float ceilingDb);

/** Rounds off the peaks like a hard-driven limiter, without flattening them. */
Effect saturate (float driveDb);

/** Makes one short stretch of every phrase leap out. */
Effect accents (float dB);

Effect bell (double hz, double q, float dB);
Effect highShelf (double hz, float dB);

/** Steep: 48 dB per octave. */
Effect highPass (double hz);
Effect lowPass (double hz);

/** Adds a louder copy of what lies below 90 Hz, as singing right into a microphone does. */
Effect boom (float dB);

Effect echo (double seconds, float dB);

/** These add a sound with this peak level in dBFS: throughout, or just before each of the first phrases. */
Effect hum (double hz, float levelDb);
Effect hiss (float levelDb);
Effect pops (int count, float levelDb);

/** The same effect on the beat instead of the vocal. */
Effect onBeat (Effect effect);
} // namespace test::effects
