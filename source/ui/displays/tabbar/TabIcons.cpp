/*
 * Draws one small vector glyph for each tab, in the colour the caller passes. drawTabIcon sets
 * that colour once and picks a painter from a table, so the painters themselves never choose one.
 * They place their shapes by fractions of the box and therefore grow with it, while the line width
 * stays fixed.
 */
#include "ui/displays/tabbar/TabIcons.h"

#include "ui/look/Shapes.h"
#include "ui/look/Text.h"

namespace
{
using Box = juce::Rectangle<float>;

constexpr float lineWidth = 1.5f;
constexpr float pi = juce::MathConstants<float>::pi;

void stroke (juce::Graphics& g, const juce::Path& path)
{
    g.strokePath (path, shapes::roundStroke (lineWidth));
}

/** An upright line through the middle of the box, between two fractions of its height. */
Box stem (Box box, float top, float height)
{
    // The proportion has no width of its own; expanding it by half a line to each side makes it
    // one line wide.
    return box.getProportion (Box (0.5f, top, 0.0f, height)).expanded (lineWidth / 2.0f, 0.0f);
}

void drawBellCurve (juce::Graphics& g, Box box)
{
    // The control points next to the feet and the peak share their height, so the curve is level
    // there and its two halves meet without a kink.
    const auto at = [box] (float x, float y) { return box.getRelativePoint (x, y); };

    juce::Path bell;
    bell.startNewSubPath (at (0.0f, 0.75f));
    bell.cubicTo (at (0.25f, 0.75f), at (0.3f, 0.1f), at (0.5f, 0.1f));
    bell.cubicTo (at (0.7f, 0.1f), at (0.75f, 0.75f), at (1.0f, 0.75f));
    stroke (g, bell);
}

void drawBarsUnderACeiling (juce::Graphics& g, Box box)
{
    const auto barWidth = box.getWidth() / 7.0f;
    auto x = box.getX() + 0.5f * barWidth;

    for (const auto share : { 0.45f, 0.8f, 0.6f, 0.95f, 0.7f })
    {
        // The tallest bar takes 0.8 * 0.95 = 0.76 of the height and so stays below the ceiling: in
        // a 13 px box it starts at 3.12, and the line ends at 3.06.
        const auto height = 0.8f * box.getHeight() * share;
        g.fillRoundedRectangle (x, box.getBottom() - height, barWidth, height, 0.4f * barWidth);
        x += 1.4f * barWidth;
    }

    g.fillRect (box.getProportion (Box (0.0f, 0.12f, 1.0f, 0.0f)).withHeight (lineWidth));
}

void drawFader (juce::Graphics& g, Box box)
{
    g.fillRoundedRectangle (stem (box, 0.0f, 1.0f), lineWidth / 2.0f);
    g.fillRoundedRectangle (box.getProportion (Box (0.2f, 0.35f, 0.6f, 0.24f)), 2.0f);
}

void drawMicrophone (juce::Graphics& g, Box box)
{
    g.fillRoundedRectangle (box.getProportion (Box (0.34f, 0.0f, 0.32f, 0.55f)), 0.16f * box.getWidth());
    stroke (g, shapes::arc (box.getRelativePoint (0.5f, 0.42f), 0.3f * box.getWidth(), 0.5f * pi, 1.5f * pi));
    g.fillRect (stem (box, 0.72f, 0.2f));
    g.fillRect (box.getProportion (Box (0.3f, 0.92f, 0.4f, 0.0f)).withHeight (lineWidth));
}

void drawDoubleArrow (juce::Graphics& g, Box box)
{
    juce::Path arrow;
    arrow.startNewSubPath (box.getRelativePoint (0.0f, 0.5f));
    arrow.lineTo (box.getRelativePoint (1.0f, 0.5f));

    // Shaft and heads go into one path and are stroked once, so translucent ink does not build up
    // where they meet.
    for (const auto& [tip, barbs] : { std::pair (0.0f, 0.25f), std::pair (1.0f, 0.75f) })
    {
        arrow.startNewSubPath (box.getRelativePoint (barbs, 0.22f));
        arrow.lineTo (box.getRelativePoint (tip, 0.5f));
        arrow.lineTo (box.getRelativePoint (barbs, 0.78f));
    }

    stroke (g, arrow);
}

void drawRipples (juce::Graphics& g, Box box)
{
    const auto source = box.getRelativePoint (0.2f, 0.5f);

    // The widest arc reaches 0.2 + 0.79 = 0.99 of the width, just inside the box.
    for (const auto radius : { 0.25f, 0.52f, 0.79f })
        stroke (g, shapes::arc (source, radius * box.getWidth(), 0.18f * pi, 0.82f * pi));

    g.fillEllipse (shapes::circle (source, 1.5f));
}

void drawLetterS (juce::Graphics& g, Box box)
{
    g.setFont (boldFont (1.05f * box.getHeight()));
    g.drawText ("S", box, juce::Justification::centred, false);
}
} // namespace

void drawTabIcon (juce::Graphics& g, TabId tab, Box box, juce::Colour ink)
{
    // The order must match tabs::index. A missing entry would still compile and leave a null
    // pointer at the end.
    constexpr std::array<void (*) (juce::Graphics&, Box), tabs::count> painters {
        drawBellCurve, drawBarsUnderACeiling, drawFader, drawMicrophone, drawDoubleArrow, drawRipples, drawLetterS
    };

    g.setColour (ink);
    painters[tabs::index (tab)](g, box);
}
