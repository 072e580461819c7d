#pragma once

#include "analysis/LaneAudioProcessor.h"

namespace host
{
/** What the window would say of a verdict, as lines of text: the score, then "TAB  STATE  headline  action". */
juce::String report (const LaneAudioProcessor& processor, const LaneVerdict& verdict);
} // namespace host
