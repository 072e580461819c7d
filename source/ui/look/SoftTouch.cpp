/*
 * Paints raised and recessed surfaces by stacking translucent layers from back to front: shadow,
 * face, then edges and highlights. Caps and cards share the shadow and face helpers, while the
 * header key and the track start from the same well. Colours are read from the active palette on
 * each call, so the order of the fills is the only thing that carries from one step to the next.
 */
#include "ui/look/SoftTouch.h"

#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"

namespace softtouch
{
namespace
{
using Area = juce::Rectangle<float>;

// Every raised face starts from the surface colour, and a larger lift makes it look closer to the
// light.
juce::Colour liftedSurface (float lift)
{
    return colour (Role::surface).brighter (lift);
}

// The same shape moved down by drop. It must be painted before the face, which covers all but the
// lower rim.
void paintShadow (juce::Graphics& g, Area area, float radius, float drop, float alpha)
{
    shapes::fillRounded (g, area.translated (0.0f, drop), radius, black (alpha));
}

void paintFace (juce::Graphics& g, Area area, float radius, juce::Colour top, juce::Colour bottom)
{
    g.setGradientFill (shapes::verticalGradient (area, top, bottom));
    g.fillRoundedRectangle (area, radius);
}

/** The straight part of a face's top edge, where the light falls. */
Area sheenStrip (Area area, float radius)
{
    return area.reduced (radius, 0.0f).translated (0.0f, 0.5f).withHeight (1.0f);
}

/** The top edge with its two corners. */
juce::Path topRim (Area area, float radius)
{
    const auto corner = std::min ({ radius, area.getWidth() / 2.0f, area.getHeight() / 2.0f });

    // An open path up the left corner, along the top and down the right one, so a stroke leaves
    // the sides and bottom bare. The corner points serve as control points of the curves.
    juce::Path rim;
    rim.startNewSubPath (area.getTopLeft().translated (0.0f, corner));
    rim.quadraticTo (area.getTopLeft(), area.getTopLeft().translated (corner, 0.0f));
    rim.lineTo (area.getTopRight().translated (-corner, 0.0f));
    rim.quadraticTo (area.getTopRight(), area.getTopRight().translated (0.0f, corner));
    return rim;
}

// The saved state puts back both the clip and the fill, so the caller's next drawing is
// unaffected.
void fillWithin (juce::Graphics& g, const juce::Path& clip, Area area, const juce::FillType& fill)
{
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (clip);
    g.setFillType (fill);
    g.fillRect (area);
}

/** A recess, shaded under its top edge. Returns its outline. */
juce::Path paintWell (juce::Graphics& g, Area area, float radius)
{
    auto well = shapes::roundedRectangle (area, radius);
    g.setColour (colour (Role::well));
    g.fillPath (well);

    // The shade fades out over the top 5 units, and the clip keeps it out of the rounded corners.
    const auto shade = area.withHeight (5.0f);
    fillWithin (g, well, shade, shapes::verticalGradient (shade, black (0.45f), black (0.0f)));
    return well;
}
} // namespace

void paintCard (juce::Graphics& g, Area area, float radius)
{
    const auto face = shapes::roundedRectangle (area, radius);

    paintShadow (g, area, radius, 1.5f, 0.28f);
    paintFace (g, area, radius, liftedSurface (0.07f), liftedSurface (0.02f));
    paintGrain (g, area, &face, 1.0f);

    g.setColour (colour (Role::outline));
    // Centred on the edge, so half of this line lies outside the area, unlike outlineInside.
    g.strokePath (face, juce::PathStrokeType (1.0f));

    const auto strip = sheenStrip (area, radius);
    // Clear at both ends and brightest in the middle, so the sheen has no visible ends.
    auto sheen = juce::ColourGradient::horizontal (white (0.0f), strip.getX(), white (0.0f), strip.getRight());
    sheen.addColour (0.5, white (0.07f));
    g.setGradientFill (sheen);
    g.fillRect (strip);
}

void paintKey (juce::Graphics& g, Area area, float radius, bool lit)
{
    // The gradient is derived from the lifted base, so a lit key brightens as a whole and keeps
    // its shading.
    const auto base = liftedSurface (lit ? 0.22f : 0.14f);

    paintShadow (g, area, radius, 1.2f, 0.35f);
    paintFace (g, area, radius, base.brighter (0.06f), base.darker (0.1f));

    g.setColour (white (0.08f));
    // The inset of half a unit keeps the light rim within the key; the dark outline then goes over
    // it.
    g.strokePath (topRim (area.reduced (0.5f), radius), juce::PathStrokeType (1.0f));
    shapes::outlineInside (g, area, radius, black (0.35f));
}

void paintButton (juce::Graphics& g, Area area, float radius)
{
    paintShadow (g, area, radius, 1.2f, 0.32f);
    paintFace (g, area, radius, liftedSurface (0.26f), liftedSurface (0.18f));
    shapes::outlineInside (g, area, radius, colour (Role::highlight).withAlpha (0.8f));
}

void paintHeaderKey (juce::Graphics& g, Area area, float radius, bool hover, bool active)
{
    const auto well = paintWell (g, area, radius);
    g.setColour (white (0.05f));
    g.strokePath (well, juce::PathStrokeType (1.0f));

    constexpr float gap = 2.0f;
    const auto cap = area.reduced (gap);
    // Less by the gap, so the cap's corners run parallel to the well's: 8 outside gives 6 inside.
    // The radius must therefore be larger than the gap.
    const auto capRadius = radius - gap;

    paintShadow (g, cap, capRadius, 1.0f, 0.3f);
    paintFace (g, cap, capRadius, liftedSurface (hover ? 0.3f : 0.2f), liftedSurface (hover ? 0.18f : 0.1f));
    g.setColour (white (0.07f));
    g.fillRect (sheenStrip (cap, capRadius));

    // The line is 2 units high and ends 1 unit above the cap's bottom. A cap 60 wide gets a line
    // of 44.
    if (active)
        paintGlowLine (g, cap.getX() + 8.0f, cap.getBottom() - 3.0f, cap.getWidth() - 16.0f, colour (Role::highlight),
                       0.85f);
}

void paintAccentKey (juce::Graphics& g, Area area, float radius, bool lit, bool accent, juce::Colour accentColour)
{
    const auto face = shapes::roundedRectangle (area, radius);

    // The shadow comes first, and since the glass over it is translucent, it also darkens the
    // face.
    juce::DropShadow (black (0.47f), 3, { 0, 1 }).drawForPath (g, face);
    g.setColour (white (lit ? 0.105f : 0.068f));
    g.fillPath (face);
    fillWithin (g, face, area.withHeight (1.0f), white (0.09f));

    if (! accent)
        return;

    g.setColour (accentColour.withAlpha (0.07f));
    g.fillPath (face);

    // The bar is 1.8 high and starts 3.8 above the bottom, which leaves 2 units beneath it.
    const auto bar =
        shapes::roundedRectangle (area.reduced (10.0f, 0.0f).withY (area.getBottom() - 3.8f).withHeight (1.8f), 0.9f);
    juce::DropShadow (accentColour.withAlpha (0.95f), 5, {}).drawForPath (g, bar);
    g.setColour (accentColour);
    g.fillPath (bar);
}

void paintGlowLine (juce::Graphics& g, float x, float y, float width, juce::Colour tint, float opacity)
{
    // The heights are 8, 4 and 2, and each radius is half of its height, so the ends are round. At
    // opacity 0.85 the outer glow has an alpha of 0.085.
    const Area line (x, y, width, 2.0f);
    shapes::fillRounded (g, line.expanded (3.0f), 4.0f, tint.withAlpha (0.1f * opacity));
    shapes::fillRounded (g, line.expanded (1.0f), 2.0f, tint.withAlpha (0.25f * opacity));
    shapes::fillRounded (g, line, 1.0f, tint.withAlpha (opacity));
}

void paintChevron (juce::Graphics& g, float centreX, float centreY, juce::Colour tint)
{
    juce::Path chevron;
    chevron.startNewSubPath (centreX - 4.0f, centreY - 2.0f);
    chevron.lineTo (centreX, centreY + 2.0f);
    chevron.lineTo (centreX + 4.0f, centreY - 2.0f);

    g.setColour (tint);
    g.strokePath (chevron, shapes::roundStroke (1.4f));
}

void paintTrack (juce::Graphics& g, Area area, float radius)
{
    const auto well = paintWell (g, area, radius);

    // The clip holds the faint outline to the well's rounded shape, and is undone on return.
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (well);
    shapes::outlineInside (g, area, radius, white (0.05f));
}
} // namespace softtouch
