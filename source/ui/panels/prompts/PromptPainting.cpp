/*
 * Paints the pieces that prompt cards are built from. The functions keep no state: callers pass
 * the area and the hover flag with each call. A caller takes its card from cardArea(), paints it
 * first, and then puts its own buttons over it, to the right of textRight.
 */
#include "ui/panels/prompts/PromptPainting.h"

#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"
#include "ui/look/SoftTouch.h"
#include "ui/look/Text.h"

namespace prompt
{
juce::Rectangle<float> cardArea (const juce::Component& component)
{
    // A component of 300 by 60 gives a card of 298 by 57. The 3 pixels below hold the shadow,
    // which is shifted down by 2.5.
    return component.getLocalBounds().reduced (1, 0).withTrimmedBottom (3).toFloat();
}

void paintCard (juce::Graphics& g, juce::Rectangle<float> card, const juce::String& title, const juce::String& body,
                float textRight)
{
    constexpr float radius = 10.0f;

    // The shadow goes first, so that the card covers all but its lower edge.
    shapes::fillRounded (g, card.translated (0.0f, 2.5f), radius, black (0.4f));
    shapes::fillRounded (g, card, radius, colour (Role::well).withAlpha (0.97f));
    shapes::outlineInside (g, card, radius, white (0.09f));
    shapes::fillRounded (g, { card.getX() + 10.0f, card.getCentreY() - 12.0f, 3.0f, 24.0f }, 1.5f,
                         colour (Role::highlight));

    // The inset of 24 clears the accent bar, which ends 13 from the card's left edge. textRight
    // replaces the inset on the right.
    auto lines = card.reduced (24.0f, 8.0f).withRight (textRight).toNearestInt();
    // An odd pixel goes to the title: 41 high splits into 21 and 20. What remains in lines is the
    // body's half.
    const auto titleLine = lines.removeFromTop ((lines.getHeight() + 1) / 2);

    drawFittedLabel (g, title, titleLine, boldFont (12.5f), colour (Role::text), 0.8f, juce::Justification::bottomLeft);
    drawFittedLabel (g, body, lines.translated (0, 2), regularFont (10.5f), colour (Role::dimText).brighter (0.25f),
                     0.75f, juce::Justification::topLeft);
}

void paintButton (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& text, float fontHeight,
                  bool hovered)
{
    softtouch::paintButton (g, area, 6.0f);
    drawLabel (g, text, area, boldFont (fontHeight), hovered ? white() : colour (Role::highlight).brighter (0.55f),
               juce::Justification::centred);
}

void paintQuietButton (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& text, float fontHeight,
                       bool hovered)
{
    drawLabel (g, text, area, boldFont (fontHeight), colour (hovered ? Role::text : Role::dimText),
               juce::Justification::centred);
}
} // namespace prompt
