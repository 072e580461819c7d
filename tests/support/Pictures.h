#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** What the painter draws on the window's background. The size is in component units. */
juce::Image render (int width, int height, float scale, const std::function<void (juce::Graphics&)>& painter);

/** The component and its children on the window's background. */
juce::Image render (juce::Component& component, float scale = 1.0f);

/** Writes NAME.png into the folder that the environment variable AURALYX_PICTURES names, for a person to look at.
    Does nothing when it is not set.
*/
void savePicture (const juce::Image& image, const juce::String& name);

/** The pixels whose red, green and blue are each within the tolerance of a colour's. */
struct Pixels
{
    int count = 0;
    juce::Rectangle<int> bounds; ///< the smallest that holds them all
    juce::Point<float> centre;   ///< their mean
};

Pixels findPixels (const juce::Image& image, juce::Colour wanted, int tolerance = 8);

/** The same within an area. The answer is still in the whole image's coordinates. */
Pixels findPixels (const juce::Image& image, juce::Rectangle<int> area, juce::Colour wanted, int tolerance = 8);

/** The pixels in which two images of one size differ by more than the tolerance. */
Pixels findDifferences (const juce::Image& a, const juce::Image& b, int tolerance = 0);
} // namespace test
