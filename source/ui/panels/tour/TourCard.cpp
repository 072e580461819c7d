/*
 * Lays out and paints one tour card and finds the button under a point. The constructor wraps the
 * text, which fixes the card's size; placeBeside then sets its position and the pointer. Painting
 * and hit-testing both read those bounds, so placeBeside has to come before them, and again
 * whenever the hole has moved. Both also take the buttons from buttonArea, so a button is
 * clickable exactly where it is drawn.
 */
#include "ui/panels/tour/TourCard.h"

#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"
#include "ui/panels/prompts/PromptPainting.h"
#include "ui/panels/tour/TourSteps.h"

namespace
{
constexpr float windowMargin = 12.0f, holeGap = 14.0f;
constexpr float widestCard = 316.0f, padding = 18.0f, radius = 12.0f;
// The 100 px beside the body are 44 above it, a gap of 16, the 28 px button row and 12 below that
// row.
constexpr float bodyTop = 44.0f, heightBesideBody = 100.0f;
constexpr float nextWidth = 78.0f, skipWidth = 52.0f, buttonGap = 6.0f, buttonFontHeight = 11.0f;

juce::TextLayout wrapped (const juce::String& text, float width)
{
    juce::AttributedString styled;
    styled.setLineSpacing (2.0f);
    styled.append (text, regularFont (12.0f), colour (Role::text).withAlpha (0.82f));

    juce::TextLayout layout;
    // In a window without any width the text would get 0 - 36 = -36 px, so the layout is given at
    // least 1.
    layout.createLayout (styled, std::max (1.0f, width));
    return layout;
}
} // namespace

TourCard::TourCard (size_t stepIndex, juce::Rectangle<float> windowArea)
    : step (stepIndex),
      room (windowArea.reduced (windowMargin))
{
    const auto width = std::min (widestCard, room.getWidth());
    body = wrapped (tourSteps[step].body, width - 2.0f * padding);
    bounds.setSize (width, body.getHeight() + heightBesideBody);
}

void TourCard::placeBeside (juce::Rectangle<float> hole)
{
    constexpr float pointerFromCorner = 20.0f;
    const auto below = hole.getBottom() + holeGap;
    const auto above = hole.getY() - holeGap - bounds.getHeight();
    const auto middle = room.getCentreY() - bounds.getHeight() / 2.0f;
    // The right edge is limited here and the left one in setPosition. In a window 800 px wide the
    // room runs from 12 to 788, so a card of 316 px for a hole centred at 50 asks for 50 - 158 =
    // -108 and gets 12.
    const auto left = std::min (hole.getCentreX() - bounds.getWidth() / 2.0f, room.getRight() - bounds.getWidth());

    belowHole = below + bounds.getHeight() <= room.getBottom();
    bounds.setPosition (std::max (room.getX(), left), belowHole ? below : above >= room.getY() ? above : middle);
    // Stays 20 px from either side: the 12 px corner plus half of the pointer's 16 px base, which
    // keeps the base on the straight part of the edge.
    pointerX = bounds.reduced (pointerFromCorner, 0.0f).getConstrainedPoint (hole.getCentre()).x;
}

bool TourCard::isLastStep() const
{
    return step + 1 == tourSteps.size();
}

juce::Rectangle<float> TourCard::buttonRow() const
{
    return bounds.reduced (padding, 12.0f).removeFromBottom (28.0f);
}

juce::Rectangle<float> TourCard::buttonArea (Button button) const
{
    auto row = buttonRow();
    const auto next = row.removeFromRight (nextWidth);

    if (button == Button::next)
        return next;

    // An empty rectangle contains no point, so buttonAt can't return skip on the last step.
    return isLastStep() ? juce::Rectangle<float>() : row.withTrimmedRight (buttonGap).removeFromRight (skipWidth);
}

std::optional<TourCard::Button> TourCard::buttonAt (juce::Point<float> point) const
{
    for (const auto button : { Button::next, Button::skip })
        if (buttonArea (button).contains (point))
            return button;

    return std::nullopt;
}

void TourCard::paint (juce::Graphics& g, std::optional<Button> hovered) const
{
    const auto column = bounds.reduced (padding);

    paintFace (g);
    drawLabel (g, tourSteps[step].title, column.withHeight (20.0f), boldFont (14.0f), colour (Role::text));
    body.draw (g, column.withY (bounds.getY() + bodyTop).withHeight (body.getHeight()));
    paintDots (g);

    prompt::paintButton (g, buttonArea (Button::next), isLastStep() ? "Done" : "Next", buttonFontHeight,
                         hovered == Button::next);

    if (! isLastStep())
        prompt::paintQuietButton (g, buttonArea (Button::skip), "Skip", buttonFontHeight, hovered == Button::skip);
}

void TourCard::paintFace (juce::Graphics& g) const
{
    const auto edge = belowHole ? bounds.getY() : bounds.getBottom();
    const auto outward = belowHole ? -1.0f : 1.0f;
    // Half a pixel inside the card, so that the pointer overlaps the face and no seam shows
    // between them.
    const auto base = edge - 0.5f * outward;

    shapes::fillRounded (g, bounds.translated (0.0f, 3.0f), radius, black (0.45f));
    shapes::fillRounded (g, bounds, radius, colour (Role::well).brighter (0.06f));
    shapes::fillTriangle (g, { pointerX - 8.0f, base }, { pointerX + 8.0f, base }, { pointerX, edge + 7.0f * outward });
    shapes::outlineInside (g, bounds, radius, white (0.1f));
}

void TourCard::paintDots (juce::Graphics& g) const
{
    constexpr float dotRadius = 3.0f, pitch = 12.0f;
    auto centre = juce::Point (buttonRow().getX() + dotRadius, buttonRow().getCentreY());

    for (size_t dot = 0; dot < tourSteps.size(); ++dot, centre.x += pitch)
    {
        g.setColour (dot == step ? colour (Role::highlight) : white (0.18f));
        g.fillEllipse (shapes::circle (centre, dotRadius));
    }
}
