/*
 * Shows one promotion as a clickable card: picture on the left, name and advice line in the
 * middle, key on the right. The hover handlers start or stop the film in the picture and then call
 * setHovered, which brings the timer into line and repaints. While the film plays, each timer tick
 * advances it and repaints the picture's area. Layout is worked out afresh from the current bounds
 * and promo on every paint.
 */
#include "ui/displays/promotion/UpsellLink.h"

#include "ui/look/Change.h"
#include "ui/look/Links.h"
#include "ui/look/Palette.h"
#include "ui/look/Pointer.h"
#include "ui/look/SoftTouch.h"
#include "ui/look/Text.h"

namespace
{
constexpr float pictureAspect = 2.6f, pictureWidthShare = 0.25f;
constexpr float columnGap = 12.0f, titleGap = 10.0f;
constexpr float keyHeight = 26.0f, keyPadding = 14.0f;
} // namespace

UpsellLink::UpsellLink()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void UpsellLink::setPromo (const Promo& newPromo)
{
    // An equal promo ends here, so a caller may repeat it freely without disturbing a film that is
    // playing.
    if (! assignIfChanged (promo, newPromo))
        return;

    picture.setProduct (promo.productName);
    // A change of product stops the film, so the timer has to be checked again.
    keepTimerWithFilm();
    repaint();
}

juce::String UpsellLink::keyText() const
{
    return withLinkArrow (promo.keyName.isNotEmpty() ? promo.keyName : promo.productName);
}

void UpsellLink::mouseEnter (const juce::MouseEvent&)
{
    // The film must start before setHovered, which looks at isPlaying to decide whether the timer
    // runs.
    picture.play (juce::Time::getMillisecondCounterHiRes());
    setHovered (true);
}

void UpsellLink::mouseExit (const juce::MouseEvent&)
{
    picture.stop();
    setHovered (false);
}

void UpsellLink::mouseUp (const juce::MouseEvent& event)
{
    if (pointer::isClick (event))
        links::open (promo.link);
}

void UpsellLink::setHovered (bool isHovered)
{
    hovered = isHovered;
    keepTimerWithFilm();
    repaint();

    if (onHover)
        onHover (hovered);
}

void UpsellLink::keepTimerWithFilm()
{
    // A running timer is left alone, since starting it again would restart its interval.
    if (! picture.isPlaying())
        stopTimer();
    else if (! isTimerRunning())
        startTimerHz (ProductPicture::framesPerSecond);
}

void UpsellLink::timerCallback()
{
    picture.advance (juce::Time::getMillisecondCounterHiRes());
    repaint (pictureBox().getSmallestIntegerContainer().expanded (1));
}

juce::Rectangle<float> UpsellLink::contentArea() const
{
    return getLocalBounds().toFloat().reduced (10.0f, 5.0f);
}

juce::Rectangle<float> UpsellLink::pictureBox() const
{
    const auto content = contentArea();
    // The smaller of two widths wins. A card of 600 x 40 has a content area of 580 x 30, so the
    // picture gets min (145, 78) = 78.
    return content.withWidth (std::min (pictureWidthShare * content.getWidth(), pictureAspect * content.getHeight()));
}

juce::Rectangle<float> UpsellLink::keyBox() const
{
    const auto cardHeight = static_cast<float> (getHeight());
    const auto width = textWidth (valueFont(), keyText()) + 2.0f * keyPadding;
    // The key keeps 6 px free above and below until it reaches 26 px: a card 30 high gives a key
    // of 18, one of 50 gives 26, and one under 12 gives 0.
    const auto height = std::clamp (cardHeight - 12.0f, 0.0f, keyHeight);
    return { contentArea().getRight() - width, (cardHeight - height) / 2.0f, width, height };
}

void UpsellLink::paint (juce::Graphics& g)
{
    if (promo.productName.isEmpty())
        return;

    const auto box = pictureBox(), key = keyBox();

    softtouch::paintCard (g, getLocalBounds().toFloat().reduced (0.5f, 1.0f), 9.0f);
    picture.paint (g, box);
    paintTexts (g, box.getRight() + columnGap, key.getX() - columnGap);
    paintKey (g, key);
}

void UpsellLink::paintTexts (juce::Graphics& g, float left, float right) const
{
    const auto titleFont = boldFont (12.0f);
    const auto titleWidth = textWidth (titleFont, promo.productName);
    // On a narrow card the left limit can lie beyond the right one; the title then starts at the
    // right limit.
    const auto title = contentArea().withX (std::min (left, right)).withWidth (titleWidth + 2.0f);
    drawLabel (g, promo.productName, title, titleFont, colour (Role::text));

    const auto lineX = title.getX() + titleWidth + titleGap;
    const auto line = title.withX (lineX).withWidth (std::max (0.0f, right - lineX));
    drawFittedLabel (g, promo.line, line.toNearestInt(), regularFont (11.0f),
                     colour (Role::text).withAlpha (hovered ? 0.85f : 0.65f), 0.8f);
}

void UpsellLink::paintKey (juce::Graphics& g, juce::Rectangle<float> key) const
{
    // A lit promo glows without the pointer too; hovering is passed on separately.
    const auto glows = hovered || promo.lit;
    softtouch::paintAccentKey (g, key, 6.0f, hovered, glows, products::accentFor (promo.productName));

    // The text makes room for the glowing bar.
    drawLabel (g, keyText(), key.translated (0.0f, glows ? -1.5f : -0.5f), valueFont(),
               glows ? white() : colour (Role::text).withAlpha (0.88f), juce::Justification::centred);
}
