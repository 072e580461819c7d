#pragma once

#include "ui/displays/common/HitRange.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The round mid/side scope of the WIDTH tab: a cloud of the newest samples, with mid upwards. */
class Goniometer
{
public:
    /** Copies up to `capacity` of the newest samples, oldest first, and returns how many. */
    using SampleSource = std::function<int (float* left, float* right, int capacity)>;

    /** The disc, its axes and the shape that hits fill; hits is their range of side against mid. */
    static void paintFrame (juce::Graphics&, juce::Rectangle<float> bounds, const HitRange& hits);

    /** The dots are written straight into an image on the owner's pixel grid: 4096 fills would be far too slow. */
    void paintDots (juce::Graphics&, const juce::Component& owner, juce::Rectangle<float> bounds, float scale,
                    const SampleSource&);

private:
    static constexpr size_t capacity = 4096;

    float midRms() const;
    void prepareImage (int side);
    void plotDots (juce::Point<float> centre, float pixelsPerUnit, float radius, int dotSize);

    std::array<float, capacity> left {}, right {};
    size_t count = 0;
    float gain = 0.0f;
    juce::Image image;
    juce::Rectangle<int> dirty; // the part of the image that holds dots
};
