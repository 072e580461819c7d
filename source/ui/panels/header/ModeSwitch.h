#pragma once

#include "ui/panels/motion/Animation.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A row of segments with a thumb that slides to the chosen one, and a caption on its left if it is given one. */
class ModeSwitch : public juce::Component
{
public:
    /** There must be at least one option. */
    explicit ModeSwitch (juce::StringArray optionTexts, juce::String captionText = {});

    std::function<void (int index)> onChange;

    int getSelected() const { return selected; }

    /** The index is clamped. Choosing the segment that is already chosen does nothing. */
    void setSelected (int index, bool notify);

    /** -1 on the caption and outside the switch. */
    int segmentAt (juce::Point<int> point) const;

    int getPreferredWidth() const;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    float captionWidth() const;
    juce::Rectangle<float> segmentsArea() const;
    juce::Rectangle<float> segment (float position) const;
    bool slideThumb (double elapsedMs);

    void paintDividers (juce::Graphics&) const;
    void paintThumb (juce::Graphics&) const;
    void paintLabels (juce::Graphics&, int hovered) const;

    const juce::StringArray options;
    const juce::String caption;
    int selected = 0;
    float shown = 0.0f, slideFrom = 0.0f; // the thumb, in segments
    Animation slide { [this] (double elapsedMs) { return slideThumb (elapsedMs); } };
};
