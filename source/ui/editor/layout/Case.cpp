/*
 * Paints the window's background into a layer and draws that layer. A version number made from the
 * settings that alter the picture tells an old layer from a current one. The controls must be laid
 * out first, since their bounds say where the cards and the well go.
 */
#include "ui/editor/layout/Case.h"

#include "ui/editor/Controls.h"
#include "ui/look/Rendered.h"
#include "ui/look/Shapes.h"
#include "ui/look/SoftTouch.h"

namespace
{
void paintHeaderEdge (juce::Graphics& g, juce::Rectangle<float> header)
{
    g.setColour (black (0.45f));
    g.fillRect (header.withTop (header.getBottom() - 1.0f));

    // Ends 6 units below the header, clear of the displays, which start after 8.
    const auto shadow = header.withY (header.getBottom()).withHeight (6.0f);
    g.setGradientFill (shapes::verticalGradient (shadow, black (0.25f), black (0.0f)));
    g.fillRect (shadow);
}

void paintVazarWell (juce::Graphics& g, juce::Rectangle<float> well)
{
    g.setColour (colour (Role::background));
    g.fillRect (well);
    lane::paintFloorShade (g, well, well.getHeight());
}

void paintCards (juce::Graphics& g, const Controls& controls)
{
    constexpr float radius = 10.0f;

    // Both cards come out equally high: in a verdict row of 116, 100 + 6 and 116 - 10 both give
    // 106.
    softtouch::paintCard (g, controls.verdictBlock.getBounds().expanded (8, 3).toFloat(), radius);
    softtouch::paintCard (g, controls.scoreDial.getBounds().expanded (4, -5).toFloat(), radius);
}
} // namespace

void Case::paint (juce::Graphics& g, const juce::Component& window, const Controls& controls,
                  const Appearance& appearance, float zoom)
{
    const auto area = window.getLocalBounds().toFloat();
    // tips and hoverHelp belong here because they move the cards.
    const auto version =
        lane::hashCombine (0, zoom, activePalette(), appearance.vazar, appearance.tips, appearance.hoverHelp);

    layer.ensure (window, area, lane::pixelScale (g), version,
                  [&] (juce::Graphics& surface)
                  {
                      // Fills everything first, as the layer is opaque.
                      surface.fillAll (colour (Role::surface));
                      softtouch::paintGrain (surface, area, nullptr, 1.0f);

                      // The grain comes before the scaling, so zoom does not coarsen it; the rest
                      // is in logical units.
                      surface.addTransform (juce::AffineTransform::scale (zoom));
                      paintHeaderEdge (surface, Bands (controls.getLocalBounds(), appearance).header.toFloat());

                      if (appearance.vazar)
                          paintVazarWell (surface, controls.vazarColumn.getBounds().toFloat());

                      paintCards (surface, controls);
                  });

    layer.draw (g);
}
