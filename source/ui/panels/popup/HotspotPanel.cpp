/*
 * Keeps a list of rectangles with actions and the last pointer position. Hover is worked out from
 * these each time instead of being stored, so it stays right when a subclass lays its hotspots out
 * again.
 */
#include "ui/panels/popup/HotspotPanel.h"

#include "ui/look/Pointer.h"

void HotspotPanel::addHotspot (Area bounds, std::function<void()> action)
{
    hotspots.push_back ({ bounds, std::move (action) });
}

void HotspotPanel::mouseEnter (const juce::MouseEvent& event)
{
    movePointer (event.position);
}

void HotspotPanel::mouseMove (const juce::MouseEvent& event)
{
    movePointer (event.position);
}

void HotspotPanel::mouseExit (const juce::MouseEvent&)
{
    movePointer (std::nullopt);
}

void HotspotPanel::mouseUp (const juce::MouseEvent& event)
{
    // The place of release decides, not the place of the press.
    const auto* clicked = hotspotAt (event.position);

    if (clicked == nullptr || ! pointer::isClick (event))
        return;

    const auto action = clicked->action; // a copy, since the action may have the hotspots laid out again
    action();
}

void HotspotPanel::hoverMoved (Area from, Area to)
{
    // Rounds outwards, so that fractional edges are repainted too. An empty area adds nothing.
    for (const auto area : { from, to })
        repaint (area.getSmallestIntegerContainer());
}

const HotspotPanel::Hotspot* HotspotPanel::hotspotAt (juce::Point<float> position) const
{
    const auto found = std::find_if (hotspots.begin(), hotspots.end(),
                                     [position] (const Hotspot& spot) { return spot.bounds.contains (position); });
    return found != hotspots.end() ? &*found : nullptr;
}

HotspotPanel::Area HotspotPanel::hoveredArea() const
{
    const auto* hovered = pointerPosition.has_value() ? hotspotAt (*pointerPosition) : nullptr;
    return hovered != nullptr ? hovered->bounds : Area();
}

void HotspotPanel::movePointer (std::optional<juce::Point<float>> position)
{
    // Must be read before the position changes, or the hotspot being left would stay lit.
    const auto from = hoveredArea();
    pointerPosition = position;

    if (const auto to = hoveredArea(); to != from)
        hoverMoved (from, to);
}
