#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace pointer
{
/** Where the pointer is in the component, or nothing while it is elsewhere. */
inline std::optional<juce::Point<int>> positionOver (const juce::Component& component)
{
    return component.isMouseOver() ? std::optional (component.getMouseXYRelative()) : std::nullopt;
}

/** The pointing hand over something to click, and otherwise the arrow. */
inline void showHand (juce::Component& component, bool isOverTarget)
{
    component.setMouseCursor (isOverTarget ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
}

/** Whether a release of the mouse ends a click rather than a drag. Only movement counts: the framework's own test
    also takes any slow press for a drag. */
inline bool isClick (const juce::MouseEvent& release)
{
    return ! release.source.hasMovedSignificantlySincePressed();
}
} // namespace pointer
