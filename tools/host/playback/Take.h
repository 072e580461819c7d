#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace playback
{
/** What a host would send to the plug-in: a vocal and, where there is one, the beat for the sidechain. */
struct Take
{
    juce::AudioBuffer<float> vocal; ///< Mono or stereo. Its length is the take's.
    juce::AudioBuffer<float> beat;  ///< Mono or stereo, or without channels to leave the sidechain off.
    double sampleRate = 48000.0;    ///< Of both.
    juce::String name;              ///< The host's track name.

    bool hasBeat() const { return beat.getNumChannels() > 0; }
    int length() const { return vocal.getNumSamples(); }
    double seconds() const { return length() / sampleRate; }
};
} // namespace playback
