#pragma once

#include "reference/LaneSet.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The header's COMPARE TO key. It names the lane, opens the lane picker, and steps through the lanes with an arrow on
    either side.
*/
class LaneMenu : public juce::Component
{
public:
    enum class Zone
    {
        none,
        previous,
        next,
        key
    };

    explicit LaneMenu (const LaneSet& laneSet);

    /** The key was pressed. It stays down until setPressed (false). */
    std::function<void()> onOpenPicker;

    /** An arrow was pressed: -1 or +1. See laneAfterStep(). */
    std::function<void (int step)> onStep;

    int getCurrent() const { return current; }
    void setCurrent (int laneIndex);

    bool isPressed() const { return pressed; }
    void setPressed (bool shouldBePressed);

    /** "Pop", "Low voice"; "All Hits" for an index that names no lane. */
    juce::String labelFor (int laneIndex) const;

    /** Room for the arrows, the caption and the longest label, so that the header holds still as the lane changes. */
    int preferredWidth() const;

    Zone partAt (juce::Point<int> point) const;
    juce::Rectangle<float> keyArea() const;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    juce::Rectangle<int> arrowBox (Zone arrow) const;
    int arrowWidth() const;
    void paintArrow (juce::Graphics&, Zone arrow, bool hovered) const;
    void paintKey (juce::Graphics&, bool hovered) const;

    juce::StringArray labels;
    int current = 0;
    bool pressed = false;
    Zone hoverPart = Zone::none;
};

/** The lane beside this one, round the ends of the list. There must be at least one lane. */
constexpr int laneAfterStep (int laneIndex, int step, int laneCount)
{
    return (laneCount + laneIndex + step) % laneCount;
}
