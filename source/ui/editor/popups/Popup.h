#pragma once

#include "ui/panels/popup/ScaledCallout.h"

/** The window's one call-out box. It is owned here rather than left to the framework's modal manager, so that it
    never outlives the window: a host may unload the plug-in straight after closing it. */
class Popup
{
public:
    explicit Popup (juce::Component& parentWindow) : window (parentWindow) {}

    /** Shows the panel at the window's zoom, under an area of a header control. Any open box is closed first. */
    void show (std::unique_ptr<juce::Component> panel, float zoom, const juce::Component& control,
               juce::Rectangle<int> area);

    /** Keeps an open box pointing at its control after the window has been laid out again. */
    void layOut();

    /** Deletes the box at once, so its panel must call dismissCallout() instead. */
    void close();

    /** Null while none is open. */
    juce::CallOutBox* getBox() const { return box.get(); }

private:
    juce::Component& window;
    const juce::Component* anchor = nullptr;
    juce::Rectangle<int> anchorArea;
    std::unique_ptr<ScaledCallout> content;
    std::unique_ptr<juce::CallOutBox> box;
};
