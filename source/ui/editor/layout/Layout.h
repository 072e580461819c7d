#pragma once

#include "ui/editor/layout/Appearance.h"

#include <juce_graphics/juce_graphics.h>

struct Controls;

/** The window's horizontal bands, in logical units. */
struct Bands
{
    Bands (juce::Rectangle<int> window, const Appearance&);

    juce::Rectangle<int> header, body, verdictRow, helpRow, footer;
};

/** Places every control within the bounds of their parent. */
void layoutChildren (Controls&, const Appearance&);

/** Puts the RANGE switch at the right end of the verdict block's context row. */
void placeRangeSwitch (Controls&);
