#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>

/** Laboratory signals, whose measurements are known from theory. All are mono unless joined by stereo(). */
namespace test
{
using Audio = juce::AudioBuffer<float>;

/** The given function of the time in seconds. */
Audio generated (double seconds, double sampleRate, const std::function<double (double)>& sampleAt);

Audio silence (double seconds, double sampleRate);
Audio sine (double hz, double amplitude, double seconds, double sampleRate);

/** Evenly distributed, so its power is a third of the peak's square. Different seeds are uncorrelated. */
Audio whiteNoise (double peak, double seconds, double sampleRate, int seed = 1);

/** Noise in which every few samples are NaN, infinite, huge or denormal. */
Audio hostileNoise (double seconds, double sampleRate);

Audio stereo (const Audio& left, const Audio& right);
Audio mixed (Audio first, const Audio& second);
} // namespace test
