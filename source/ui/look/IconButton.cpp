/*
 * Draws a gear or a circular arrow and reports clicks on it. The icon given at construction picks
 * the painter, which reads the mouse state afresh on each paint. A click goes from mouseUp to
 * onClick and does not itself change the active state: the owner does that through setActive,
 * which repaints on a change. That state shows on the gear but not on the arrow.
 */
#include "ui/look/IconButton.h"

#include "ui/look/Change.h"
#include "ui/look/Palette.h"
#include "ui/look/Pointer.h"
#include "ui/look/Shapes.h"
#include "ui/look/SoftTouch.h"

namespace
{
juce::Colour restingInk()
{
    return colour (Role::dimText).brighter (0.2f);
}

juce::Path gearShape (juce::Point<float> centre, float radius)
{
    constexpr int corners = 32; // eight teeth: two corners on each tip, two in each gap
    juce::Path gear;

    for (int i = 0; i < corners; ++i)
    {
        // Each step is 11.25 degrees. Starting half a step back puts the first two corners at
        // -5.625 and 5.625 degrees, so one tooth points straight up.
        const auto angle = (static_cast<float> (i) - 0.5f) * juce::MathConstants<float>::twoPi / corners;
        const auto corner = centre.getPointOnCircumference (i % 4 < 2 ? radius : 0.74f * radius, angle);

        if (i == 0)
            gear.startNewSubPath (corner);
        else
            gear.lineTo (corner);
    }

    gear.closeSubPath();
    gear.addEllipse (shapes::circle (centre, 0.36f * radius));
    // With the even-odd rule the ellipse, which lies inside the outline, becomes a hole. Non-zero
    // winding could fill it in.
    gear.setUsingNonZeroWinding (false);
    return gear;
}
} // namespace

IconButton::IconButton (Icon iconToShow) : icon (iconToShow)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // The painters ask for hover and press as they run, so without these repaints the button would
    // go on showing an old state.
    setRepaintsOnMouseActivity (true);
}

void IconButton::setActive (bool shouldBeActive)
{
    if (assignIfChanged (active, shouldBeActive))
        repaint();
}

void IconButton::mouseUp (const juce::MouseEvent& event)
{
    // JUCE sends mouseUp to the component that was pressed, even if the pointer has left it. The
    // bounds check lets a user drag off to cancel.
    if (pointer::isClick (event) && getLocalBounds().contains (event.getPosition()) && onClick)
        onClick();
}

void IconButton::paint (juce::Graphics& g)
{
    if (icon == Icon::gear)
        paintGear (g);
    else
        paintCircularArrow (g);
}

void IconButton::paintGear (juce::Graphics& g) const
{
    constexpr float radius = 7.0f;
    const auto face = getLocalBounds().toFloat().reduced (2.0f);
    // An active gear looks held down, and hovering does not change it.
    const auto pressed = active || isMouseButtonDown();
    const auto hovered = isMouseOver();

    if (pressed)
    {
        softtouch::paintTrack (g, face, radius);
        shapes::fillRounded (g, face.reduced (2.0f), radius - 2.0f, black (0.25f));
        g.setColour (colour (Role::highlight).brighter (0.45f));
    }
    else
    {
        shapes::fillRounded (g, face, radius, colour (Role::surface).brighter (hovered ? 0.16f : 0.1f));
        g.setColour (hovered ? colour (Role::text) : restingInk());
    }

    // The gear moves down by one with the pressed face. A face 24 high gives it a radius of 7.2.
    g.fillPath (gearShape (face.getCentre().translated (0.0f, pressed ? 1.0f : 0.0f), 0.3f * face.getHeight()));
}

void IconButton::paintCircularArrow (juce::Graphics& g) const
{
    // Angles run clockwise from the top, so these ends leave a gap of 0.6 radians, about 34
    // degrees, around it. The arrowhead sits at the arc's start.
    constexpr float radius = 5.0f, startAngle = 0.35f, endAngle = juce::MathConstants<float>::twoPi - 0.25f;
    const auto centre = getLocalBounds().toFloat().getCentre();
    const auto head = centre.getPointOnCircumference (radius, startAngle);

    g.setColour (isMouseOver() ? colour (Role::highlight).brighter (0.3f) : restingInk());
    g.strokePath (shapes::arc (centre, radius, startAngle, endAngle), shapes::roundStroke (1.5f));
    shapes::fillTriangle (g, head.translated (3.2f, 0.0f), head.translated (-1.2f, -3.0f),
                          head.translated (-1.0f, 3.0f));
}
