#pragma once

#include <juce_core/juce_core.h>

/** Numbers as the user reads them: always with a decimal point and never grouped, whatever the locale.
    Safe on any thread.
*/
namespace numbers
{
/** With exactly this many decimals: "3.0". */
juce::String fixed (double value, int decimals);

/** Up to six significant digits, without trailing zeros: "12.3", "12", "-40". */
juce::String general (double value);

/** A whole number, halves rounded up: "-17". */
juce::String whole (double value);

/** To a tenth of a decibel; from 10 dB on, a zero tenth is left out: "+3.0 dB", "-12.3 dB", "12 dB". */
juce::String dB (float value, bool withSign);

/** The size of a move, at least 1: "3 dB". */
juce::String wholeDb (float value);

/** "180 Hz", "4.5 kHz". */
juce::String hz (float frequency);
} // namespace numbers
