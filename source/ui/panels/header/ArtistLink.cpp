/*
 * Paints a key with a caption, an artist's name or NONE, a chevron and, while there is a name, a
 * cross. setArtist() stores the name and reports that the width may differ; the owner can then ask
 * preferredWidth(). A click goes to onClear over the cross and to onClick elsewhere. clearZone()
 * places the cross for both painting and hit testing, so the two must keep using it.
 */
#include "ui/panels/header/ArtistLink.h"

#include "grading/LetterCase.h"
#include "ui/look/Change.h"
#include "ui/look/Palette.h"
#include "ui/look/Pointer.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"
#include "ui/panels/header/HeaderKey.h"

namespace
{
constexpr auto caption = "ARTIST";
constexpr auto noArtist = "NONE";
constexpr int clearWidth = 20, clearMargin = 8;
constexpr float dotSlotWidth = 11.0f, narrowestSqueeze = 0.75f;

juce::Rectangle<int> clearZone (juce::Rectangle<int> link)
{
    // In a key 200 wide the zone runs from 200 - 8 - 20 = 172 to 192, over the full height.
    return link.withX (link.getRight() - clearMargin - clearWidth).withWidth (clearWidth);
}
} // namespace

ArtistLink::ArtistLink()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setRepaintsOnMouseActivity (true);
}

void ArtistLink::setArtist (const juce::String& name)
{
    if (! assignIfChanged (artistName, name))
        return;

    repaint();
    // Called after the name is stored, so that preferredWidth() already answers for the new one.
    juce::NullCheckedInvocation::invoke (onLayoutChange);
}

void ArtistLink::setPressed (bool shouldBePressed)
{
    if (assignIfChanged (pressed, shouldBePressed))
        repaint();
}

float ArtistLink::nameWidth() const
{
    constexpr float widestName = 150.0f;

    if (artistName.isEmpty())
        return textWidth (valueFont(), noArtist);

    // Measured in capitals, as paintName() draws it. A name wider than 150 is counted as 150 and
    // gets squeezed when painted.
    return dotSlotWidth + std::min (widestName, textWidth (valueFont(), letters::upperCase (artistName)));
}

int ArtistLink::preferredWidth() const
{
    // Made up of 24 for the face's side padding, 14 for the chevron, 8 for the gap after the
    // caption and 8 to spare.
    constexpr int paddingAndChevron = 54;

    return juce::roundToInt (textWidth (captionFont(), caption) + nameWidth()) + paddingAndChevron
           + (artistName.isEmpty() ? 0 : clearWidth);
}

bool ArtistLink::isOverClear (juce::Point<int> point) const
{
    return artistName.isNotEmpty() && clearZone (getLocalBounds()).contains (point);
}

void ArtistLink::mouseMove (const juce::MouseEvent&)
{
    // The automatic repaints come on entering, leaving and pressing, not on moves within the key,
    // yet the highlight changes between the cross and the rest.
    repaint();
}

void ArtistLink::mouseUp (const juce::MouseEvent& event)
{
    if (! pointer::isClick (event))
        return;

    if (isOverClear (event.getPosition()))
    {
        juce::NullCheckedInvocation::invoke (onClear);
    }
    else if (onClick)
    {
        // Pressed before the callback, so an owner that calls setPressed (false) inside onClick
        // has the last word. Without a callback the key stays up.
        setPressed (true);
        onClick();
    }
}

void ArtistLink::paint (juce::Graphics& g)
{
    constexpr float chevronWidth = 14.0f, nameWidthBeforeCaption = 40.0f;
    const auto position = pointer::positionOver (*this);
    const auto overClear = position && isOverClear (*position);
    const auto hovered = position && ! overClear;

    auto room = headerKey::paintFace (g, getLocalBounds().reduced (0, 1).toFloat(), hovered, pressed);

    if (artistName.isNotEmpty())
    {
        const auto colours = headerColours (hovered);
        // Keeps the chevron clear of the cross: the face ends 12 from the right, so the room now
        // ends at 32, while the cross's zone starts at 28.
        room.removeFromRight (clearWidth);
        shapes::drawCross (g, clearZone (getLocalBounds()).toFloat().getCentre(), 3.5f,
                           overClear ? colours.value : colours.caption);
    }

    const auto chevron = room.removeFromRight (chevronWidth).getCentre();
    headerKey::paintChevron (g, chevron.translated (0.0f, pressed ? -1.0f : 0.0f), hovered, pressed);

    const auto captionWidth = textWidth (captionFont(), caption) + headerKey::captionGap;

    // The caption gives way first. With a caption of 50 including its gap, a long name needs a
    // room of 50 + 40 = 90; below that, the name gets the whole room.
    if (room.getWidth() >= captionWidth + std::min (nameWidthBeforeCaption, nameWidth()))
        headerKey::paintCaption (g, caption, room, hovered);

    paintName (g, room, hovered);
}

void ArtistLink::paintName (juce::Graphics& g, juce::Rectangle<float> room, bool hovered) const
{
    if (artistName.isEmpty())
    {
        const auto ink = headerColours (hovered).value.withAlpha (hovered ? 1.0f : 0.85f);
        drawFittedLabel (g, noArtist, room.toNearestInt(), valueFont(), ink, narrowestSqueeze);
        return;
    }

    constexpr float dotRadius = 3.0f;
    const auto dotSlot = room.removeFromLeft (dotSlotWidth);

    g.setColour (overlayGold);
    g.fillEllipse (shapes::circle ({ dotSlot.getX() + dotRadius, dotSlot.getCentreY() }, dotRadius));
    drawFittedLabel (g, letters::upperCase (artistName), room.toNearestInt(), valueFont(),
                     hovered ? overlayGold.brighter (0.2f) : overlayGold, narrowestSqueeze);
}
