#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace playback
{
/** The same audio at another sample rate, without delay.

    It is flat up to 0.42 of the lower rate and does not alias there, so that measurements do not depend on the
    rate. The framework's interpolators either dull the top octave or alias on the way down.
*/
juce::AudioBuffer<float> resample (juce::AudioBuffer<float> audio, double fromRate, double toRate);
} // namespace playback
