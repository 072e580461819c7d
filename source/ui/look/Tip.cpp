/*
 * Places and paints the card and the mark shown at a hovered point, and formats the numbers for
 * its text. drawTip takes its card from tipArea, so both agree on the size, and the fonts measured
 * there are the ones drawn with.
 */
#include "ui/look/Tip.h"

#include "grading/NumberText.h"
#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"

namespace lane
{
namespace
{
constexpr float paddingX = 11.0f, paddingY = 6.0f, titleHeight = 17.0f, detailHeight = 15.0f, cornerRadius = 7.0f;
constexpr float edgeMargin = 4.0f, gapBeside = 16.0f, gapAbove = 10.0f, gapBelow = 18.0f;
constexpr double nowSeconds = 0.15;

juce::Font titleFont()
{
    return boldFont (12.5f);
}

juce::Font detailFont()
{
    return regularFont (11.0f);
}
} // namespace

juce::Rectangle<float> tipArea (juce::Point<float> point, const Tip& tip, juce::Rectangle<float> bounds)
{
    const auto room = bounds.reduced (edgeMargin);
    const auto width =
        std::max (textWidth (titleFont(), tip.title), textWidth (detailFont(), tip.detail)) + 2.0f * paddingX;
    // 44 units with a detail line, 29 without.
    const auto height = titleHeight + (tip.detail.isEmpty() ? 0.0f : detailHeight) + 2.0f * paddingY;

    // For a point at (100, 100) and a height of 44, the card starts at (116, 46).
    juce::Rectangle<float> card (point.x + gapBeside, point.y - gapAbove - height, width, height);

    // Each axis flips on its own: to the left of the point, or below it, where the larger gap
    // leaves room for the pointer.
    if (card.getRight() > room.getRight())
        card.setX (point.x - gapBeside - width);

    if (card.getY() < room.getY())
        card.setY (point.y + gapBelow);

    // A flipped card can still stick out of a small display, so it is pushed back in, and shrunk
    // if it is larger than the room.
    return card.constrainedWithin (room);
}

void drawTip (juce::Graphics& g, juce::Point<float> point, const Tip& tip, juce::Rectangle<float> bounds)
{
    if (tip.title.isEmpty())
        return;

    const auto card = tipArea (point, tip, bounds);
    shapes::fillRounded (g, card, cornerRadius, colour (Role::well).withAlpha (0.96f));
    shapes::outlineInside (g, card, cornerRadius, alertOr (Role::highlight, tip.alert).withAlpha (0.55f));

    // Without a detail the title takes the full height, and the second row is empty.
    auto rows = card.reduced (paddingX, paddingY);
    drawLabel (g, tip.title, rows.removeFromTop (titleHeight), titleFont(), alertOr (Role::text, tip.alert));
    drawLabel (g, tip.detail, rows.removeFromTop (detailHeight), detailFont(), colour (Role::dimText).brighter (0.35f));
}

void drawMark (juce::Graphics& g, juce::Point<float> point, bool alert)
{
    const auto tint = alertOr (Role::marker, alert);
    g.setColour (tint.withAlpha (0.25f));
    // The soft disc reaches 7 units and the ring is drawn over it at 5.
    g.fillEllipse (shapes::circle (point, 7.0f));
    g.setColour (tint);
    g.drawEllipse (shapes::circle (point, 5.0f), 1.5f);
}

juce::String signedNumber (double value, int decimals)
{
    // Only the plus is added here; zero gets no sign.
    return (value > 0.0 ? "+" : "") + numbers::fixed (value, decimals);
}

juce::String signedDb (double value, int decimals)
{
    return signedNumber (value, decimals) + " dB";
}

juce::String signedDbRange (double low, double high, int decimals)
{
    return signedNumber (low, decimals) + " to " + signedDb (high, decimals);
}

juce::String agoText (double seconds)
{
    // Anything under 0.15 s reads "now", negative times included.
    return seconds < nowSeconds ? juce::String ("now") : numbers::fixed (seconds, 1) + " s ago";
}
} // namespace lane
