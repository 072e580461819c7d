#pragma once

#include "playback/Take.h"

namespace playback
{
/** Reads a vocal and, unless beatFile is juce::File(), a beat: WAV, AIFF, FLAC or Ogg, mono or stereo.

    The take gets the vocal's sample rate and, as its name, the vocal's file name without the extension.
    A failure's message is one line that names the file, and leaves the take as it was.
*/
juce::Result loadTake (const juce::File& vocalFile, const juce::File& beatFile, Take& take);
} // namespace playback
