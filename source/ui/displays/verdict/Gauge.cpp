/*
 * Draws one advice as a horizontal gauge: a slot, the band of the hits, a marker, an optional
 * artist and the current value. The constructor fixes the track, and `xOf` turns every value into
 * a position on it, so band, bars and captions line up. `paint` works from back to front, with the
 * value last. The advice is held by reference and must outlive the gauge.
 */
#include "ui/displays/verdict/Gauge.h"

#include "grading/LetterCase.h"
#include "ui/look/Palette.h"
#include "ui/look/Rendered.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"

namespace
{
constexpr float trackHeight = 10.0f, trackMargin = 4.0f;
constexpr float endRadius = trackHeight / 2.0f; // the scale runs between the centres of the slot's round ends
// The first is in pixels, the second in the gauge's own unit.
constexpr float narrowestBand = 4.0f, narrowestRange = 1.0e-6f;
} // namespace

Gauge::Gauge (const TabAdvice& adviceToShow, juce::Rectangle<float> space)
    : advice (adviceToShow),
      track (space.withSizeKeepingCentre (space.getWidth() - 2.0f * trackMargin, trackHeight).translated (0.0f, -4.0f))
{
}

float Gauge::xOf (float value) const
{
    const auto scale = track.reduced (endRadius, 0.0f);
    // The smallest range prevents a division by zero when both ends are equal.
    const auto share = (value - advice.gaugeMin) / std::max (narrowestRange, advice.gaugeMax - advice.gaugeMin);
    // Values off the scale stop at its ends. NaN is caught first, as it would pass through the
    // clamp, and goes to the left end.
    return scale.getX() + scale.getWidth() * (std::isnan (share) ? 0.0f : std::clamp (share, 0.0f, 1.0f));
}

juce::Rectangle<float> Gauge::band() const
{
    // `between` sorts the two edges, so swapped limits still give a valid band.
    const auto edges = juce::Range<float>::between (xOf (advice.bandLo), xOf (advice.bandHi));
    // A band that is too narrow grows to the right. Even at the end of the scale its 4 px stay
    // within the track, which reaches 5 px further.
    return track.withX (edges.getStart()).withWidth (std::max (narrowestBand, edges.getLength()));
}

juce::Rectangle<float> Gauge::captionAt (float centreX, float width) const
{
    return { centreX - width / 2.0f, track.getBottom() + 1.0f, width, 12.0f };
}

juce::Rectangle<float> Gauge::barAt (float value, float width, float height) const
{
    return juce::Rectangle<float> (width, height).withCentre ({ xOf (value), track.getCentreY() });
}

void Gauge::paint (juce::Graphics& g, const juce::Component& owner, lane::Layer& trackLayer) const
{
    lane::paintSlotPlate (g, owner, trackLayer, track);
    paintBand (g);

    g.setColour (colour (Role::secondAccent).withAlpha (0.85f));
    g.fillRect (barAt (advice.marker, 1.0f, 6.0f));

    // Passed on to `paintArtist`, so that the artist's name can keep clear of it.
    const auto hitsCaption = captionAt (band().getCentreX(), 40.0f);
    drawLabel (g, "hits", hitsCaption, regularFont (10.0f), colour (Role::accent).brighter (0.3f).withAlpha (0.9f),
               juce::Justification::centred);

    if (advice.hasArtistMarker)
        paintArtist (g, hitsCaption);

    // While listening there is no reading to show, only the target.
    if (advice.state != TabAdvice::State::Listening)
        paintValue (g);
}

void Gauge::paintBand (juce::Graphics& g) const
{
    const auto accent = colour (Role::accent);
    shapes::fillRounded (g, band().expanded (4.0f, 0.0f), endRadius, accent.withAlpha (0.13f));

    const auto tube = band().reduced (0.0f, 2.5f);
    // Both edges have the same colour and the middle is brighter, which makes the flat band look
    // like a lit tube.
    auto glow = shapes::verticalGradient (tube, accent.withAlpha (0.35f), accent.withAlpha (0.35f));
    glow.addColour (0.5, accent.brighter (0.25f).withAlpha (0.8f));
    g.setGradientFill (glow);
    g.fillRoundedRectangle (tube, 2.5f);
}

void Gauge::paintArtist (juce::Graphics& g, juce::Rectangle<float> hitsCaption) const
{
    shapes::fillRounded (g, barAt (advice.artistMarker, 2.0f, 14.0f), 1.0f, overlayGold);

    const auto name = letters::upperCase (advice.artistName);
    const auto font = boldFont (9.5f);
    const auto room = track.reduced (1.0f, 0.0f);

    auto caption = captionAt (xOf (advice.artistMarker), textWidth (font, name) + 6.0f);
    // The left limit is applied last, so a name wider than the track starts at its left end.
    caption.setX (std::max (room.getX(), std::min (caption.getX(), room.getRight() - caption.getWidth())));

    // A name that would cover "hits" moves above the track, where its 12 px box ends 2 px short of
    // the slot.
    if (caption.intersects (hitsCaption))
        caption.setY (track.getY() - 14.0f);

    drawLabel (g, name, caption, font, overlayGold, juce::Justification::centred);
}

void Gauge::paintValue (juce::Graphics& g) const
{
    const auto ink = alertOr (Role::marker, advice.state == TabAdvice::State::Fix);
    shapes::fillRounded (g, barAt (advice.value, 8.0f, 18.0f), 4.0f, ink.withAlpha (0.25f));
    shapes::fillRounded (g, barAt (advice.value, 3.0f, 16.0f), 1.5f, ink);

    // The bar itself stops at the end of the scale, so a small triangle beyond the track tells
    // that the value lies further out. `direction` is 1 to the right and -1 to the left.
    const auto pointOffTheScale = [&] (float trackEnd, float direction)
    {
        const juce::Point<float> base (trackEnd + 3.0f * direction, track.getCentreY());
        shapes::fillTriangle (g, base.translated (0.0f, -4.0f), base.translated (0.0f, 4.0f),
                              base.translated (5.0f * direction, 0.0f));
    };

    if (advice.value > advice.gaugeMax)
        pointOffTheScale (track.getRight(), 1.0f);
    else if (advice.value < advice.gaugeMin)
        pointOffTheScale (track.getX(), -1.0f);
}
