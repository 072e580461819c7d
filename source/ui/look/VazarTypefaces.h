#pragma once

#include <juce_graphics/juce_graphics.h>

/** The embedded typefaces; each is null if the platform refused it.

    Hold them through a juce::SharedResourcePointer, never in a static: that way they go with the last window, while
    the platform's font system is still there. Without a holder, every font request parses them again.
*/
struct VazarTypefaces
{
    VazarTypefaces();

    juce::Typeface::Ptr regular, bold, brand, brandWord;
};
