/*
 * Divides the display into a history plot and, where there is room, a square goniometer at its
 * right. The constructor fixes all rectangles once, and xOf() maps stereo positions into the plot
 * that remains.
 */
#include "ui/displays/width/WidthScale.h"

WidthScale::WidthScale (juce::Rectangle<float> display)
{
    constexpr float top = 42.0f, bottomMargin = 20.0f, sideMargin = 46.0f, narrowestWithGoniometer = 520.0f;

    const auto height = std::max (display.getHeight() - top - bottomMargin, 0.0f);
    const auto usableWidth = display.getWidth() - 18.0f;
    plot = { sideMargin, top, std::max (display.getWidth() - 2.0f * sideMargin, 0.0f), height };

    if (usableWidth >= narrowestWithGoniometer)
    {
        // A display 800 wide and 400 high gives a side of about 281 and leaves the plot's right
        // edge near 464.
        const auto side = std::min (0.36f * usableWidth, height);
        goniometer = { usableWidth - side, top + (height - side) / 2.0f, side, side };

        if (! goniometer.isEmpty())
            plot.setRight (goniometer.getX() - 36.0f);
    }

    chart = plot.withTrimmedTop (6.0f);
}

float WidthScale::xOf (float position) const
{
    // A little beyond 100 %, so that a take that is out of phase has somewhere to go.
    constexpr float edge = 1.12f;
    // With a plot 448 wide, position 1 lies 200 pixels from the centre and the clamp stops at 224.
    return plot.getCentreX() + juce::jlimit (-edge, edge, position) * plot.getWidth() / 2.0f / edge;
}
