/*
 * Lays out five stars and a "Not now" text from the right edge of the card, and uses the same
 * geometry to paint and to hit-test them. Pointer moves go through track(), which stores what is
 * hovered for paint() to read. A click is tested afresh at its own position, so it doesn't depend
 * on the stored hover.
 */
#include "ui/panels/prompts/RatingCard.h"

#include "ui/look/Change.h"
#include "ui/look/Palette.h"
#include "ui/look/Pointer.h"
#include "ui/panels/prompts/PromptPainting.h"

namespace
{
// Distances between star centres: in a width of 400, star 1 is at 210 and star 5 at 306.
constexpr int starPitch = 24, firstStarFromRight = 190;

void paintStar (juce::Graphics& g, juce::Point<float> centre, bool lit)
{
    constexpr float tipRadius = 9.5f;

    juce::Path star;
    star.addStar (centre, 5, 0.45f * tipRadius, tipRadius);

    g.setColour (lit ? colour (Role::highlight).brighter (0.25f) : white (0.06f));
    g.fillPath (star);

    if (! lit)
    {
        g.setColour (colour (Role::dimText).brighter (0.2f));
        g.strokePath (star, juce::PathStrokeType (1.2f, juce::PathStrokeType::curved));
    }
}
} // namespace

juce::Point<float> RatingCard::starCentre (int star) const
{
    const auto x = getWidth() - firstStarFromRight + (star - 1) * starPitch;
    return { static_cast<float> (x), prompt::cardArea (*this).getCentreY() };
}

int RatingCard::starAt (juce::Point<float> point) const
{
    // The boxes are 28 wide but only 24 apart, so neighbours overlap by 4 and the lower star wins.
    // In a width of 400, x = 222 lies in the boxes of stars 1 and 2, and gives 1.
    for (int star = 1; star <= starCount; ++star)
        if (juce::Rectangle (28.0f, 36.0f).withCentre (starCentre (star)).contains (point))
            return star;

    return 0;
}

juce::Rectangle<float> RatingCard::notNowArea() const
{
    const auto card = prompt::cardArea (*this);
    return juce::Rectangle (64.0f, 24.0f).withCentre ({ card.getRight() - 39.0f, card.getCentreY() });
}

void RatingCard::track (juce::Point<float> position)
{
    auto changed = assignIfChanged (hoverStar, starAt (position));
    // Joined with |= because || would skip the second assignment whenever the star had changed.
    changed |= assignIfChanged (overNotNow, isOverNotNow (position));

    if (changed)
        repaint();

    pointer::showHand (*this, hoverStar > 0 || overNotNow);
}

void RatingCard::mouseMove (const juce::MouseEvent& event)
{
    track (event.position);
}

void RatingCard::mouseExit (const juce::MouseEvent&)
{
    // A point outside the component clears the hover through the same path as a move.
    track ({ -1.0f, -1.0f });
}

void RatingCard::mouseUp (const juce::MouseEvent& event)
{
    const auto stars = starAt (event.position);

    // A click on the card's text or empty space is ignored, so the card stays up.
    if (! pointer::isClick (event) || (stars == 0 && ! isOverNotNow (event.position)))
        return;

    fade.out();

    // "Not now" ends with the fade: onRate is called only with 1 to 5.
    if (stars > 0)
        juce::NullCheckedInvocation::invoke (onRate, stars);
}

void RatingCard::paint (juce::Graphics& g)
{
    prompt::paintCard (g, prompt::cardArea (*this), "Is Auralyx helping your vocals?", "Pick a star to rate it.",
                       starCentre (1).x - starPitch);

    // Hovering star 3 lights stars 1 to 3, and 0 lights none.
    for (int star = 1; star <= starCount; ++star)
        paintStar (g, starCentre (star), star <= hoverStar);

    prompt::paintQuietButton (g, notNowArea(), "Not now", 10.5f, overNotNow);
}
