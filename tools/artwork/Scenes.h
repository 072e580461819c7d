#pragma once

#include <juce_graphics/juce_graphics.h>

/** What each promoted product does to a vocal, drawn in the units of the stage. */
namespace artwork
{
/** One instant of a looping film. */
struct Moment
{
    float phase;  ///< 0 to 1 through the loop; a scene looks the same at both ends
    float effect; ///< 0 with the product bypassed, 1 with its work done
};

using Scene = void (*) (juce::Graphics&, juce::Colour accent, Moment);

/** A tone curve settling into its corridor. */
void paintSettlingCurve (juce::Graphics& g, juce::Colour accent, Moment moment);

/** Uneven phrases brought to one level under a moving gain line. */
void paintRiddenLevel (juce::Graphics& g, juce::Colour accent, Moment moment);

/** Peaks pressed down by a descending ceiling. */
void paintPressedPeaks (juce::Graphics& g, juce::Colour accent, Moment moment);
} // namespace artwork
