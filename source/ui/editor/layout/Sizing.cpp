/*
 * Works out how far the contents are enlarged and how large the window should be. Larger windows
 * and larger text both raise the zoom, but the text only as far as the smallest layout still fits.
 */
#include "ui/editor/layout/Sizing.h"

#include "analysis/state/InstanceSettings.h"

namespace sizing
{
namespace
{
constexpr auto widths = InstanceSettings::widthRange;
constexpr auto heights = InstanceSettings::heightRange;

float textZoom (int textSize)
{
    constexpr std::array factors { 1.0f, 1.15f, 1.3f };
    return factors[(size_t) juce::jlimit (0, (int) factors.size() - 1, textSize)];
}

float timesLargerThan (juce::Rectangle<int> window, int width, int height)
{
    return std::min ((float) window.getWidth() / (float) width, (float) window.getHeight() / (float) height);
}

float growth (juce::Rectangle<int> window)
{
    constexpr float shareOfGrowth = 0.6f, largest = 1.6f;
    // A window 1.5 times its initial size gives 1 + 0.6 * 0.5 = 1.3; from twice the size upwards
    // it stays at 1.6.
    return juce::jlimit (1.0f, largest,
                         1.0f + shareOfGrowth * (timesLargerThan (window, widths.initial, heights.initial) - 1.0f));
}
} // namespace

float zoomFor (juce::Rectangle<int> window, int textSize)
{
    const auto fit = timesLargerThan (window, widths.minimum, heights.minimum);
    // With growth 1, text 1.3 and a fit of 1.2 the zoom is 1.2. The outer max keeps it from
    // dropping below the growth.
    return std::max (std::min (fit, growth (window) * textZoom (textSize)), growth (window));
}

juce::Rectangle<int> withRoomForText (juce::Rectangle<int> window, int textSize)
{
    // Sides already long enough keep their length, within the range.
    const auto grown = [factor = growth (window) * textZoom (textSize)] (int size, SettingRange range)
    { return range.clamp (std::max (size, (int) std::ceil ((float) range.minimum * factor))); };

    return window.withSize (grown (window.getWidth(), widths), grown (window.getHeight(), heights));
}

juce::Rectangle<int> atPercent (juce::Rectangle<int> window, int percent)
{
    // Percentages refer to the initial size, not the current one; the given window passes on only
    // its position.
    return window.withSize (juce::roundToInt (percent * widths.initial / 100.0),
                            juce::roundToInt (percent * heights.initial / 100.0));
}

int percentOf (juce::Rectangle<int> window)
{
    return juce::roundToInt (window.getWidth() * 100.0 / widths.initial);
}
} // namespace sizing
