/*
 * Samples curves into paths and paints the looks that the scenes share. Nothing is kept between
 * calls, and each call paints over what is already there. The backdrop covers the whole clip
 * region, so it has to come before a scene, and the vignette has to come after the scene that it
 * darkens.
 */
#include "Stage.h"

namespace artwork::stage
{
namespace
{
// Two steps for each unit of the stage's 104, and so a point every half unit when a curve spans it
// all.
constexpr int pointsPerCurve = 208;

const juce::Colour screenTop (0xff14161c);
const juce::Colour screenBottom (0xff08090c);

// Only adds lines, so the path must already have a starting point. The direction is free: from may
// be greater than to.
void follow (juce::Path& path, const Curve& curve, float from, float to)
{
    for (int i = 0; i <= pointsPerCurve; ++i)
    {
        const auto x = juce::jmap ((float) i / pointsPerCurve, from, to);
        path.lineTo (x, curve (x));
    }
}

void fillDisc (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    g.fillEllipse (juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (centre));
}
} // namespace

juce::Path trace (const Curve& curve, float left, float right)
{
    juce::Path path;
    path.startNewSubPath (left, curve (left));
    follow (path, curve, left, right);
    return path;
}

juce::Path between (const Curve& top, const Curve& bottom)
{
    auto path = trace (top);
    // Runs back from right to left, so that the outline goes round the area; from left to right it
    // would cross itself.
    follow (path, bottom, width, 0.0f);
    path.closeSubPath();
    return path;
}

void paintBackdrop (juce::Graphics& g, juce::Colour accent)
{
    g.setGradientFill (juce::ColourGradient::vertical (screenTop, 0.0f, screenBottom, height));
    g.fillAll();

    // A radial glow centred at (52, 24), which has faded out at the distance of the top left
    // corner.
    g.setGradientFill (
        { accent.withAlpha (0.1f), 0.5f * width, 0.6f * height, accent.withAlpha (0.0f), 0.0f, 0.0f, true });
    g.fillAll();
}

void paintVignette (juce::Graphics& g)
{
    const auto dark = screenBottom.withAlpha (0.85f);
    auto shade = juce::ColourGradient::horizontal (dark, 0.0f, dark, width);
    // Clear from 10.4 to 93.6; only the outer tenths are darkened.
    shade.addColour (0.1, dark.withAlpha (0.0f));
    shade.addColour (0.9, dark.withAlpha (0.0f));
    g.setGradientFill (shade);
    g.fillAll();
}

void strokeLine (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    g.strokePath (path, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

void strokeGlowing (juce::Graphics& g, const juce::Path& path, juce::Colour colour)
{
    // The narrower halos lie on top of the wider ones, so the faint coats add up towards the line:
    // four of 5% make about 19%.
    for (const auto halo : { 7.0f, 5.5f, 4.0f, 2.8f })
        strokeLine (g, path, colour.withAlpha (0.05f), halo);

    strokeLine (g, path, colour, 1.6f);
    strokeLine (g, path, colour.interpolatedWith (juce::Colours::white, 0.55f), 0.7f);
}

void paintHandle (juce::Graphics& g, juce::Point<float> centre, juce::Colour colour)
{
    constexpr float haloRadius = 6.0f;

    g.setGradientFill (
        { colour.withAlpha (0.5f), centre, colour.withAlpha (0.0f), centre.translated (haloRadius, 0.0f), true });
    fillDisc (g, centre, haloRadius);
    g.setColour (colour.interpolatedWith (juce::Colours::white, 0.8f));
    fillDisc (g, centre, 2.1f);
}
} // namespace artwork::stage
