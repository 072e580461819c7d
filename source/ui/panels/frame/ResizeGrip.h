#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The striped handle in the window's corner. It only reports gestures; its owner does the resizing. */
class ResizeGrip : public juce::Component
{
public:
    ResizeGrip();

    std::function<void()> onStart, onEnd;

    /** The pointer's offset from where the drag began. */
    std::function<void (juce::Point<int> offset)> onDrag;

    std::function<void()> onReset; ///< a double click
    std::function<void()> onMenu;  ///< a right click

    bool isDragging() const { return dragging; }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    bool dragging = false;
};
