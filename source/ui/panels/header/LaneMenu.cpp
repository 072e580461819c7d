/*
 * Shows the current lane's label on a key between two arrows that step to the previous or next
 * lane. The labels are made once, in the constructor, and the owner picks one with setCurrent().
 * partAt() decides which part a point is on, for presses and highlights alike. An arrow only calls
 * onStep and leaves the current index alone, so the owner has to call setCurrent() for the label
 * to change.
 */
#include "ui/panels/header/LaneMenu.h"

#include "grading/LetterCase.h"
#include "ui/look/Change.h"
#include "ui/look/Palette.h"
#include "ui/look/Pointer.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"
#include "ui/panels/header/HeaderKey.h"

namespace
{
constexpr auto caption = "COMPARE TO";
constexpr int fullArrowWidth = 22, narrowestWithArrows = 150;

float captionWidth()
{
    return textWidth (captionFont(), caption) + headerKey::captionGap;
}
} // namespace

LaneMenu::LaneMenu (const LaneSet& laneSet)
{
    // One label for each lane, in the same order, so that a lane's index is also its label's
    // index.
    for (const auto& entry : laneSet.lanes)
        labels.add (entry.key.startsWith (laneKeys::registerPrefix) ? entry.display + " voice" : entry.display);

    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setRepaintsOnMouseActivity (true);
}

void LaneMenu::setCurrent (int laneIndex)
{
    if (assignIfChanged (current, laneIndex))
        repaint();
}

void LaneMenu::setPressed (bool shouldBePressed)
{
    if (assignIfChanged (pressed, shouldBePressed))
        repaint();
}

juce::String LaneMenu::labelFor (int laneIndex) const
{
    // An index outside the list, such as -1, stands for no single lane.
    return juce::isPositiveAndBelow (laneIndex, labels.size()) ? labels[laneIndex] : "All Hits";
}

int LaneMenu::preferredWidth() const
{
    // The 40 is 24 for the face's side padding, 10 for the chevron and 6 to spare, matching what
    // paintKey() uses.
    constexpr float paddingAndChevron = 40.0f, widestKey = 330.0f;
    auto widestLabel = 0.0f;

    // The widest of the labels counts, not the current one, so stepping through the lanes doesn't
    // change the width. With a caption of 100 and a widest label of 120, the result is 44 + 260 =
    // 304.
    for (const auto& label : labels)
        widestLabel = std::max (widestLabel, textWidth (valueFont(), letters::upperCase (label)));

    return 2 * fullArrowWidth
           + juce::roundToInt (std::min (widestKey, captionWidth() + widestLabel + paddingAndChevron));
}

int LaneMenu::arrowWidth() const
{
    // Zero turns the arrows off everywhere: their boxes are empty, so partAt() can't hit them, and
    // the key fills the width. At 150 the key gets 150 - 44 = 106.
    return getWidth() >= narrowestWithArrows ? fullArrowWidth : 0;
}

juce::Rectangle<int> LaneMenu::arrowBox (Zone arrow) const
{
    return { arrow == Zone::previous ? 0 : getWidth() - arrowWidth(), 0, arrowWidth(), getHeight() };
}

juce::Rectangle<float> LaneMenu::keyArea() const
{
    return getLocalBounds().reduced (arrowWidth(), 1).toFloat();
}

LaneMenu::Zone LaneMenu::partAt (juce::Point<int> point) const
{
    for (const auto arrow : { Zone::previous, Zone::next })
        if (arrowBox (arrow).contains (point))
            return arrow;

    return keyArea().contains (point.toFloat()) ? Zone::key : Zone::none;
}

void LaneMenu::mouseMove (const juce::MouseEvent& event)
{
    // The stored part only tells when to repaint; paint() looks up the pointer's position afresh.
    if (assignIfChanged (hoverPart, partAt (event.getPosition())))
        repaint();
}

void LaneMenu::mouseDown (const juce::MouseEvent& event)
{
    // The arrows and the key act on the press, not on the release. What isn't an arrow opens the
    // picker, even the thin strips above and below the key.
    if (const auto part = partAt (event.getPosition()); part == Zone::previous || part == Zone::next)
    {
        juce::NullCheckedInvocation::invoke (onStep, part == Zone::next ? 1 : -1);
        return;
    }

    setPressed (true);
    juce::NullCheckedInvocation::invoke (onOpenPicker);
}

void LaneMenu::paint (juce::Graphics& g)
{
    const auto position = pointer::positionOver (*this);
    const auto hovered = position ? partAt (*position) : Zone::none;

    paintKey (g, hovered == Zone::key);

    // Without this check, empty boxes would still get triangles, drawn at the key's edges.
    if (arrowWidth() > 0)
        for (const auto arrow : { Zone::previous, Zone::next })
            paintArrow (g, arrow, hovered == arrow);
}

void LaneMenu::paintKey (juce::Graphics& g, bool hovered) const
{
    constexpr float chevronWidth = 10.0f, spareWidth = 6.0f;
    const auto label = letters::upperCase (labelFor (current));

    auto room = headerKey::paintFace (g, keyArea(), hovered, pressed);
    headerKey::paintChevron (g, room.removeFromRight (chevronWidth).getCentre(), hovered, pressed);

    // Half a unit of slack, because preferredWidth() may have been rounded down.
    if (room.getWidth() + 0.5f >= captionWidth() + textWidth (valueFont(), label) + spareWidth)
        headerKey::paintCaption (g, caption, room, hovered);

    drawFittedLabel (g, label, room.toNearestInt(), valueFont(), headerColours (hovered).value, 0.8f);
}

void LaneMenu::paintArrow (juce::Graphics& g, Zone arrow, bool hovered) const
{
    const auto centre = arrowBox (arrow).toFloat().getCentre();
    // The sign turns the triangle round: the tip lies at +toTip and the base at -toTip, so a
    // previous arrow centred at 11 has its tip at 8.5 and its base at 13.5.
    const auto toTip = arrow == Zone::next ? 2.5f : -2.5f;

    g.setColour (hovered ? headerKey::litColour() : colour (Role::dimText));
    shapes::fillTriangle (g, centre.translated (-toTip, -4.0f), centre.translated (-toTip, 4.0f),
                          centre.translated (toTip, 0.0f));
}
