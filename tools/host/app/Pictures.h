#pragma once

#include "analysis/LaneAudioProcessor.h"

namespace host
{
/** "pictures" in the build folder. */
juce::File defaultPicturesFolder();

/** Writes the window as it settles on the processor's latest result, one PNG for each tab: "tone.png" and so on. */
juce::Result writePictures (LaneAudioProcessor& processor, const juce::File& folder);
} // namespace host
