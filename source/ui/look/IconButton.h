#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A small square button with a drawn glyph. */
class IconButton : public juce::Component
{
public:
    enum class Icon
    {
        gear,
        circularArrow
    };

    explicit IconButton (Icon iconToShow);

    /** Keeps the gear pressed in, for as long as the panel that it opened is there. */
    void setActive (bool shouldBeActive);
    bool isActive() const { return active; }

    std::function<void()> onClick;

    void paint (juce::Graphics&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void paintGear (juce::Graphics&) const;
    void paintCircularArrow (juce::Graphics&) const;

    const Icon icon;
    bool active = false;
};
