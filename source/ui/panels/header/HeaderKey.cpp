/*
 * Paints the parts of a header key in turn: paintFace() returns the free room, paintCaption()
 * shortens it from the left, and the caller places the chevron and value in what remains.
 */
#include "ui/panels/header/HeaderKey.h"

#include "ui/look/Palette.h"
#include "ui/look/SoftTouch.h"
#include "ui/look/Text.h"

namespace headerKey
{
juce::Rectangle<float> paintFace (juce::Graphics& g, juce::Rectangle<float> key, bool hovered, bool pressed)
{
    constexpr float radius = 6.0f, sidePadding = 12.0f, glowHeight = 2.0f;

    softtouch::paintHeaderKey (g, key, radius, hovered, pressed);
    // A pressed key loses 2 at the bottom, so centred contents rise by 1. A key of 100 by 30
    // leaves 76 by 30, or 76 by 28 when pressed.
    return key.reduced (sidePadding, 0.0f).withTrimmedBottom (pressed ? glowHeight : 0.0f);
}

void paintCaption (juce::Graphics& g, const juce::String& caption, juce::Rectangle<float>& room, bool hovered)
{
    const auto box = room.removeFromLeft (textWidth (captionFont(), caption) + captionGap);
    drawLabel (g, caption, box, captionFont(), headerColours (hovered).caption);
}

void paintChevron (juce::Graphics& g, juce::Point<float> centre, bool hovered, bool pressed)
{
    softtouch::paintChevron (g, centre.x, centre.y, pressed ? litColour() : headerColours (hovered).chevron);
}

juce::Colour litColour()
{
    return colour (Role::highlight).brighter (0.3f);
}
} // namespace headerKey
