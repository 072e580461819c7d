/*
 * Paints single controls from the bounds and flags that it is given, and remembers nothing between
 * calls. Hit-testing, and the choice of what is chosen or on, are the caller's. Colours come from
 * the current palette by role, except for a swatch's disc, which shows the palette that it stands
 * for.
 */
#include "ui/panels/settings/SettingsControls.h"

#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"

namespace settingsControls
{
void paintSwatch (juce::Graphics& g, juce::Point<float> centre, int palette, bool chosen, bool hovered)
{
    constexpr float discRadius = 10.0f, ringRadius = 13.5f;

    if (chosen || hovered)
    {
        // Chosen wins over hovered, so the ring of the current palette doesn't dim under the
        // pointer.
        g.setColour (colour (Role::text).withAlpha (chosen ? 0.9f : 0.4f));
        g.drawEllipse (shapes::circle (centre, ringRadius), 1.5f);
    }

    const auto disc = shapes::circle (centre, discRadius);
    // There is no range check, so palette must be a valid index into palettes.
    const auto accent = palettes[(std::size_t) palette][Role::accent];
    g.setGradientFill (
        { accent.brighter (0.35f), disc.getTopLeft(), accent.darker (0.25f), disc.getBottomRight(), false });
    g.fillEllipse (disc);
}

void paintSegmentGroup (juce::Graphics& g, Area group)
{
    constexpr float radius = 5.0f;

    shapes::fillRounded (g, group, radius, colour (Role::well).withAlpha (0.7f));
    shapes::outlineInside (g, group, radius, colour (Role::outline));
}

void paintSegment (juce::Graphics& g, Area slot, const juce::String& label, bool chosen, bool hovered)
{
    // The inset separates neighbouring faces by 4 pixels, though their slots touch.
    const auto face = slot.reduced (2.0f);
    auto ink = hovered ? colour (Role::text).withAlpha (0.8f) : colour (Role::dimText);

    // Replaces the hover ink too, so a chosen segment looks the same with the pointer over it.
    if (chosen)
    {
        // Runs from 2 to 0.5 above the bottom of the face, and must be painted after it.
        const auto underline = face.reduced (5.0f, 0.0f).withY (face.getBottom() - 2.0f).withHeight (1.5f);
        shapes::fillRounded (g, face, 4.0f, colour (Role::surfaceLit));
        shapes::fillRounded (g, underline, 0.75f, colour (Role::highlight));
        ink = colour (Role::text);
    }

    drawLabel (g, label, face, boldFont (10.0f), ink, juce::Justification::centred);
}

void paintSwitch (juce::Graphics& g, Area track, bool on)
{
    const auto radius = track.getHeight() / 2.0f;
    shapes::fillRounded (g, track, radius, colour (on ? Role::highlight : Role::well));
    shapes::outlineInside (g, track, radius, colour (on ? Role::highlight : Role::outline).brighter (0.3f));

    // The knob's centre stays one radius from the track's end. For a track of 34 by 18 that is 9
    // from the left when off, 9 from the right when on, and the knob's own radius of 7 leaves a
    // rim of 2.
    const juce::Point knob (on ? track.getRight() - radius : track.getX() + radius, track.getCentreY());
    g.setColour (on ? white() : colour (Role::dimText));
    g.fillEllipse (shapes::circle (knob, radius - 2.0f));
}
} // namespace settingsControls
