/*
 * Leads through the tour by moving a hole in a dimmed layer from target to target, with a card
 * beside it. A click or key ends in advance, goToStep or close; goToStep records where the hole
 * is, and the animation then raises holeProgress and repaints. The hole and the card's position
 * are worked out afresh on each use, so that painting and clicks agree even during a move. Closing
 * only starts the fade, and onClose follows when that has finished.
 */
#include "ui/panels/tour/TourOverlay.h"

#include "ui/look/Easing.h"
#include "ui/look/Palette.h"
#include "ui/look/Pointer.h"
#include "ui/look/Shapes.h"

namespace
{
constexpr double holeMoveMs = 260.0;

juce::Rectangle<float> between (juce::Rectangle<float> from, juce::Rectangle<float> to, float share)
{
    return { std::lerp (from.getX(), to.getX(), share), std::lerp (from.getY(), to.getY(), share),
             std::lerp (from.getWidth(), to.getWidth(), share), std::lerp (from.getHeight(), to.getHeight(), share) };
}

void paintBackdrop (juce::Graphics& g, juce::Rectangle<float> area, juce::Rectangle<float> hole)
{
    constexpr float radius = 10.0f, glowOffset = 2.5f;

    auto dimmed = shapes::roundedRectangle (hole, radius);
    dimmed.addRectangle (area);
    // With the even-odd rule the hole, which lies inside both shapes, counts twice and stays
    // unfilled.
    dimmed.setUsingNonZeroWinding (false);
    g.setColour (black (0.64f));
    g.fillPath (dimmed);

    if (hole.isEmpty())
        return;

    g.setColour (colour (Role::highlight).withAlpha (0.16f));
    g.drawRoundedRectangle (hole.expanded (glowOffset), radius + glowOffset, 4.0f);
    g.setColour (colour (Role::highlight).withAlpha (0.9f));
    g.drawRoundedRectangle (hole, radius, 1.5f);
}
} // namespace

TourOverlay::TourOverlay (TargetFinder targetFinder) : findTarget (std::move (targetFinder))
{
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);

    fade.onFadedOut = [this] { juce::NullCheckedInvocation::invoke (onClose); };
    fade.in();
}

void TourOverlay::advance()
{
    if (current + 1 < tourSteps.size())
        goToStep (current + 1);
    else
        close();
}

void TourOverlay::close()
{
    // A second call, such as another Escape during the fade, mustn't start the fade again.
    if (! std::exchange (closing, true))
        fade.out();
}

void TourOverlay::goToStep (size_t index)
{
    // Has to come before the lines below, because currentHole depends on the step and on the
    // progress. Taken in the middle of a move, it lets the hole turn towards the new target
    // without a jump.
    holeFrom = currentHole();
    holeProgress = 0.0f;
    holeMove.start();

    current = index;
    // The card holds the text of the step just left; currentCard builds the next one when it is
    // needed.
    card.reset();
    repaint();
}

bool TourOverlay::moveHole (double elapsedMs)
{
    holeProgress = easing::easedOut (elapsedMs, holeMoveMs);
    repaint();
    return elapsedMs < holeMoveMs;
}

juce::Rectangle<float> TourOverlay::restingHole() const
{
    constexpr int clearance = 6, windowMargin = 3;
    const auto target = findTarget ? findTarget (tourSteps[current].target) : juce::Rectangle<int>();

    // A hole without size in the centre still gives the card something to be placed by.
    if (target.isEmpty())
        return getLocalBounds().toFloat().withSizeKeepingCentre (0.0f, 0.0f);

    // A target at the window's left edge, from 0 to 100, gives -6 to 106 and is cut to 3 to 106,
    // which keeps the outline in view.
    return target.expanded (clearance).getIntersection (getLocalBounds().reduced (windowMargin)).toFloat();
}

juce::Rectangle<float> TourOverlay::currentHole() const
{
    // Without an earlier hole, as on the first step, the new one appears at its full size instead
    // of growing out of a point.
    return holeFrom.isEmpty() ? restingHole() : between (holeFrom, restingHole(), holeProgress);
}

const TourCard& TourOverlay::currentCard()
{
    if (! card)
        card.emplace (current, getLocalBounds().toFloat());

    card->placeBeside (currentHole());
    return *card;
}

void TourOverlay::resized()
{
    card.reset();
}

void TourOverlay::paint (juce::Graphics& g)
{
    const auto position = pointer::positionOver (*this);
    const auto& shownCard = currentCard();

    paintBackdrop (g, getLocalBounds().toFloat(), currentHole());
    shownCard.paint (g, position ? shownCard.buttonAt (position->toFloat()) : std::nullopt);
}

void TourOverlay::mouseMove (const juce::MouseEvent& event)
{
    const auto& shownCard = currentCard();

    pointer::showHand (*this, shownCard.buttonAt (event.position).has_value());
    // The margin of 12 px takes in the pointer, which sticks out by 7, and the shadow. The
    // automatic repaints don't cover moves within the overlay, such as from one button to the
    // other.
    repaint (shownCard.getBounds().expanded (12.0f).getSmallestIntegerContainer());
}

void TourOverlay::mouseUp (const juce::MouseEvent& event)
{
    if (! pointer::isClick (event))
        return;

    if (const auto button = currentCard().buttonAt (event.position); button == TourCard::Button::next)
        advance();
    else if (button == TourCard::Button::skip)
        close();
}

bool TourOverlay::keyPressed (const juce::KeyPress& key)
{
    // Shortcuts with a modifier are passed on.
    if (key.getModifiers().isAnyModifierKeyDown())
        return false;

    if (key.isKeyCode (juce::KeyPress::escapeKey))
        close();
    else if (key.isKeyCode (juce::KeyPress::returnKey) || key.isKeyCode (juce::KeyPress::rightKey))
        advance();
    else if (! key.isKeyCode (juce::KeyPress::leftKey))
        return key.getKeyCode() >= '1' && key.getKeyCode() <= '9'; // these would switch tabs under the tour
    else if (current > 0)
        goToStep (current - 1);

    return true;
}
