#pragma once

#include "grading/TabId.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** The seven tabs, hanging from the display above them. The selected one reads as that display's open flap. */
class TabBar : public juce::Component
{
public:
    /** Called when the user picks another tab. */
    std::function<void (TabId)> onChange;

    TabId getSelected() const { return selected; }
    void setSelected (TabId tab, bool notify);

    /** The red dot of a tab that has something to fix. */
    void setAttention (TabId tab, bool on);
    bool hasAttention (TabId tab) const { return attention[tabs::index (tab)]; }

    juce::Rectangle<int> tabBounds (TabId tab) const;

    /** Nothing in the margins at the two ends. */
    std::optional<TabId> tabAt (juce::Point<int> point) const;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

private:
    void setHovered (std::optional<TabId> tab);
    void paintClosedTab (juce::Graphics&, TabId tab) const;
    void paintOpenTab (juce::Graphics&) const;
    void paintContent (juce::Graphics&, TabId tab, juce::Point<float> centre, juce::Colour ink) const;

    TabId selected = TabId::tone;
    std::optional<TabId> hovered;
    std::array<bool, tabs::count> attention {};
};
