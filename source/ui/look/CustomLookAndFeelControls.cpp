// Buttons, switches and knobs.

#include "ui/look/CustomLookAndFeel.h"
#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"

namespace
{
// The stroke is centred on the edge of box, so half of thickness falls outside it. A caller that
// draws near its component's bounds has to inset the box first, as drawButtonBackground does.
void outline (juce::Graphics& g, juce::Rectangle<float> box, float radius, juce::Colour line, float thickness)
{
    g.setColour (line);
    g.drawRoundedRectangle (box, radius, thickness);
}

// All measures follow from radius, so the parts keep their proportions at any size. A radius of 50
// gives a face of 41 and an arc of width 7.65 centred at 45.5, which fills the ring between face
// and rim and leaves a thin gap on either side.
struct Knob
{
    juce::Point<float> centre;
    float radius;

    float faceRadius() const { return 0.82f * radius; }
    float arcRadius() const { return (radius + faceRadius()) / 2.0f; }
    float arcWidth() const { return 0.85f * (radius - faceRadius()); }

    // Paints from back to front: seat, rim, the full track, then the face. The seat is an opaque
    // disc over the whole knob, so this has to run before the value arc and the pointer.
    void paintBody (juce::Graphics& g, float startAngle, float endAngle, bool hovered) const
    {
        const juce::Colour seat (0xff0d0e11), rim (hovered ? 0xff4a4d55 : 0xff3a3d45), track (0xff151619);
        const juce::Colour faceTop (0xff1e2028), faceBottom (0xff353840);

        g.setColour (seat);
        g.fillEllipse (shapes::circle (centre, radius));
        g.setColour (rim);
        g.drawEllipse (shapes::circle (centre, radius), 1.0f);

        g.setColour (track);
        g.strokePath (shapes::arc (centre, arcRadius(), startAngle, endAngle), shapes::roundStroke (arcWidth()));

        const auto face = shapes::circle (centre, faceRadius());
        g.setGradientFill (shapes::verticalGradient (face, faceTop, faceBottom));
        g.fillEllipse (face);
    }

    // The gradient is linear between the arc's two end points, so the colour follows the straight
    // line between them and not the angle. The stroke is narrower than the track, 6.5 against 7.65
    // for a radius of 50, which leaves a dark edge showing.
    void paintValueArc (juce::Graphics& g, float startAngle, float angle, juce::Colour accent) const
    {
        g.setGradientFill ({ accent.darker (0.3f), centre.getPointOnCircumference (arcRadius(), startAngle),
                             accent.brighter (0.1f), centre.getPointOnCircumference (arcRadius(), angle), false });
        g.strokePath (shapes::arc (centre, arcRadius(), startAngle, angle), shapes::roundStroke (0.85f * arcWidth()));
    }

    void paintPointer (juce::Graphics& g, float angle, juce::Colour ink) const
    {
        g.setColour (ink);
        g.drawLine ({ centre.getPointOnCircumference (0.2f * faceRadius(), angle),
                      centre.getPointOnCircumference (0.8f * faceRadius(), angle) },
                    1.2f);
    }
};
} // namespace

void CustomLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                              bool isHighlighted, bool isDown)
{
    // A transparent background colour asks for a bare button: no fill, hover tint or outline.
    // Otherwise the colour that is passed in has no effect, as the fills come from the palette.
    if (background.isTransparent())
        return;

    constexpr float radius = 5.0f;
    const auto box = button.getLocalBounds().toFloat().reduced (1.0f);
    const auto accent = colour (Role::accent);
    const auto isOn = button.getToggleState();

    shapes::fillRounded (g, box, radius, colour (isOn || isDown ? Role::well : Role::surface));

    // On wins over down and hover. A button that is off and held down keeps just the dark fill,
    // without tint or outline.
    if (isOn)
    {
        // The radius shrinks by as much as the box does, which keeps the two corners concentric.
        shapes::fillRounded (g, box.reduced (1.0f), radius - 1.0f, accent.withAlpha (0.2f));
        outline (g, box, radius, accent.withAlpha (0.6f), 1.0f);
    }
    else if (! isDown)
    {
        if (isHighlighted)
            shapes::fillRounded (g, box, radius, accent.withAlpha (0.15f));

        outline (g, box, radius, colour (Role::outline), 0.5f);
    }
}

void CustomLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto ink = button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                                : juce::TextButton::textColourOffId);
    g.setFont (getPluginFont (12.0f, true));
    // withAlpha() replaces the colour's own alpha, so a disabled button's text is at one half
    // whatever the alpha of ink was.
    g.setColour (button.isEnabled() ? ink : ink.withAlpha (0.5f));
    g.drawFittedText (button.getButtonText(), button.getLocalBounds().reduced (4), juce::Justification::centred, 1);
}

void CustomLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isHighlighted, bool)
{
    // Centred on the button's height: a height of 24 puts the top at 4. The left edge is at 2, so
    // that the glow below, which is 2 larger on each side, starts at 0.
    const juce::Rectangle<float> track (2.0f, static_cast<float> (button.getHeight()) / 2.0f - 8.0f, 32.0f, 16.0f);
    const auto accent = colour (Role::accent);
    const auto isOn = button.getToggleState();

    if (isOn)
    {
        shapes::fillRounded (g, track.expanded (2.0f), 10.0f, accent.withAlpha (0.3f));
        shapes::fillRounded (g, track, 8.0f, accent);
    }
    else
    {
        shapes::fillRounded (g, track, 8.0f, colour (Role::well));
        outline (g, track, 8.0f, colour (Role::outline), 0.5f);
    }

    g.setColour (colour (isOn ? Role::text : Role::dimText));
    // The thumb is 12 across and keeps 2 from the track's edge at both ends: 2 + 2 = 4 when off,
    // and 34 - 2 - 12 = 20 when on. A change to the track's size has to be carried over here.
    g.fillEllipse (isOn ? 20.0f : 4.0f, track.getY() + 2.0f, 12.0f, 12.0f);

    if (isHighlighted)
        shapes::fillRounded (g, track.expanded (3.0f), 11.0f, accent.withAlpha (0.1f));

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (getPluginFont (11.0f, false));
    // The track ends at 34, so trimming 42 leaves a gap of 8 before the text.
    g.drawFittedText (button.getButtonText(), button.getLocalBounds().withTrimmedLeft (42),
                      juce::Justification::centredLeft, 1);
}

void CustomLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                          float startAngle, float endAngle, juce::Slider& slider)
{
    const auto area = juce::Rectangle<int> (x, y, width, height).toFloat();
    // The shorter side sets the size, and the factor 0.92 leaves a margin for the rim's stroke: an
    // area of 100 by 80 gives a radius of 36.8.
    const Knob knob { area.getCentre(), std::min (area.getWidth(), area.getHeight()) * 0.5f * 0.92f };
    const auto angle = startAngle + position * (endAngle - startAngle);
    const auto accent = slider.isEnabled() ? colour (Role::highlight) : juce::Colour (0xff3a3d48);
    const auto hovered = slider.isEnabled() && slider.isMouseOver();

    knob.paintBody (g, startAngle, endAngle, hovered);

    // Painted after the body, which would cover it, and before the value arc, which should stay
    // untinted.
    if (hovered)
    {
        g.setColour (accent.withAlpha (0.1f));
        g.fillEllipse (shapes::circle (knob.centre, knob.faceRadius() + 3.0f));
    }

    // Near zero the arc's two ends meet, and the gradient between them would have no direction, so
    // the bare track stands for the lowest value.
    if (position > 0.001f)
        knob.paintValueArc (g, startAngle, angle, accent);

    knob.paintPointer (g, angle, accent.withAlpha (slider.isEnabled() ? 0.85f : 0.5f));
}
