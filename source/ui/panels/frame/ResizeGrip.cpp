/*
 * Turns mouse events into callbacks and draws three diagonal stripes. A press with the menu button
 * calls onMenu; another press starts a drag, and onEnd follows on release. The dragging flag links
 * these steps and also keeps the stripes lit.
 */
#include "ui/panels/frame/ResizeGrip.h"

#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"

ResizeGrip::ResizeGrip()
{
    setMouseCursor (juce::MouseCursor::BottomRightCornerResizeCursor);
    setRepaintsOnMouseActivity (true);
}

void ResizeGrip::mouseDown (const juce::MouseEvent& event)
{
    dragging = ! event.mods.isPopupMenu();
    juce::NullCheckedInvocation::invoke (dragging ? onStart : onMenu);
}

void ResizeGrip::mouseDrag (const juce::MouseEvent& event)
{
    if (dragging && onDrag)
        onDrag (event.getOffsetFromDragStart());
}

void ResizeGrip::mouseUp (const juce::MouseEvent&)
{
    // The flag is cleared before onEnd runs, so isDragging() is already false inside the callback.
    // After a menu press it was never set, and onEnd stays silent.
    if (std::exchange (dragging, false))
        juce::NullCheckedInvocation::invoke (onEnd);
}

void ResizeGrip::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (! event.mods.isPopupMenu())
        juce::NullCheckedInvocation::invoke (onReset);
}

void ResizeGrip::paint (juce::Graphics& g)
{
    const auto corner = getLocalBounds().getBottomRight().translated (-5, -5).toFloat();
    juce::Path stripes;

    for (const auto distance : { 5.0f, 9.5f, 14.0f })
    {
        stripes.startNewSubPath (corner.translated (0.0f, -distance));
        stripes.lineTo (corner.translated (-distance, 0.0f));
    }

    g.setColour (dragging || isMouseOver() ? colour (Role::highlight) : juce::Colour (0xff5c5c66));
    g.strokePath (stripes, shapes::roundStroke (1.3f));
}
