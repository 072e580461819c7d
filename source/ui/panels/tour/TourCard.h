#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

/** One step of the tour as a card beside the hole: its title and text, the progress dots and the buttons. */
class TourCard
{
public:
    enum class Button
    {
        next, ///< reads "Done" on the last step
        skip  ///< not on the last step
    };

    /** Wraps the step's text for a window of this size. */
    TourCard (size_t stepIndex, juce::Rectangle<float> windowArea);

    /** Below the hole if there is room, else above it, else in the middle of the window. */
    void placeBeside (juce::Rectangle<float> hole);

    juce::Rectangle<float> getBounds() const { return bounds; }

    /** Empty for a button that this step doesn't have. */
    juce::Rectangle<float> buttonArea (Button button) const;
    std::optional<Button> buttonAt (juce::Point<float> point) const;

    void paint (juce::Graphics&, std::optional<Button> hovered) const;

private:
    bool isLastStep() const;
    juce::Rectangle<float> buttonRow() const;
    void paintFace (juce::Graphics&) const;
    void paintDots (juce::Graphics&) const;

    size_t step;
    juce::Rectangle<float> room, bounds;
    juce::TextLayout body;
    float pointerX = 0.0f;
    bool belowHole = false;
};
