#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <vector>

/** A panel that paints its own controls. Each is a rectangle that lights under the pointer and acts when the mouse is
    released on it, unless it was dragged. Where two overlap, the earlier one acts. Message thread only.
*/
class HotspotPanel : public juce::Component
{
public:
    using Area = juce::Rectangle<float>;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    void addHotspot (Area bounds, std::function<void()> action);
    void clearHotspots() { hotspots.clear(); }

    bool isHovered (Area bounds) const { return pointerPosition.has_value() && bounds.contains (*pointerPosition); }

    /** The pointer went from one hotspot to another; an empty area stands for none. This one repaints the two. */
    virtual void hoverMoved (Area from, Area to);

private:
    struct Hotspot
    {
        Area bounds;
        std::function<void()> action;
    };

    const Hotspot* hotspotAt (juce::Point<float> position) const;
    Area hoveredArea() const;
    void movePointer (std::optional<juce::Point<float>> position);

    std::vector<Hotspot> hotspots;
    std::optional<juce::Point<float>> pointerPosition;
};
