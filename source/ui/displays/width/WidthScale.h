#pragma once

#include "grading/WidthPercent.h"

#include <juce_graphics/juce_graphics.h>

/** A side-to-mid level as a width: 0 is mono, 1 has as much side as mid. */
inline float widthOfSideToMid (float sideToMidDb)
{
    return widthPercent (sideToMidDb) / 100.0f;
}

/** A width or a balance as a whole number of percent, without the sign. */
inline juce::String percentNumber (float share)
{
    return juce::String (juce::roundToInt (share * 100.0f));
}

inline juce::String percentText (float share)
{
    return percentNumber (share) + "%";
}

/** The geometry of the WIDTH tab: the history, with time running downwards, and the goniometer beside it. */
struct WidthScale
{
    static constexpr int spanSeconds = 10;

    explicit WidthScale (juce::Rectangle<float> display);

    /** The x of a position in the stereo field: -1 is hard left, 1 hard right. */
    float xOf (float position) const;
    float pixelsPerSecond() const { return chart.getHeight() / spanSeconds; }
    float yOf (double secondsAgo) const { return chart.getY() + (float) secondsAgo * pixelsPerSecond(); }

    /** The full-height strip of the chart between two positions. */
    juce::Rectangle<float> strip (float from, float to) const
    {
        return chart.withLeft (xOf (from)).withRight (xOf (to));
    }

    juce::Rectangle<float> plot, chart;
    juce::Rectangle<float> goniometer; // empty in a narrow display
};
