#pragma once

#include "ui/panels/frame/ResizeGrip.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Sizes the window from its corner: dragging, a double click for the standard size, and a menu of sizes. */
class WindowSizer
{
public:
    /** Adds the grip to the window, which must outlive this. */
    explicit WindowSizer (juce::AudioProcessorEditor& windowToSize);

    /** Keeps the grip in the corner and in front. It is not scaled with the other controls. */
    void layOut();

    /** While the grip is dragged, the size in percent. In window pixels, over the children. */
    void paintBadge (juce::Graphics&) const;

    ResizeGrip grip;

private:
    void dragTo (juce::Point<int> offset);
    void setPercent (int percent);
    void showSizeMenu();

    juce::AudioProcessorEditor& window;
    juce::Rectangle<int> dragStartBounds;
};
