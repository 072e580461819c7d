#pragma once

#include <juce_graphics/juce_graphics.h>

/** The shapes moulded into the window's case, lit from above.

    They hold only translucent black and white, so they take the tint of whichever palette lies under them.
*/
namespace artwork
{
/** The score dial's face: a square 1.18 times the dial, with a groove under the 270-degree arc that the dial lights. */
juce::Image drawDialSeat();

/** A recessed track, 448 x 128, with a margin of its thickness at the ends and half of that at the sides.
    Everything between the two 96-pixel caps is uniform, so that it can be stretched to any length.
*/
juce::Image drawHorizontalSlot();

/** The same track standing upright, 128 x 448. */
juce::Image drawVerticalSlot();
} // namespace artwork
