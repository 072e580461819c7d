/*
 * Scales pictures down and adds depth to the interface: a glow in a dial's groove, a plate with a
 * slot, and a shade at the foot of a plot. The slot plate is costly, so it is drawn into the
 * caller's Layer at physical resolution and copied from there until needsDrawing asks for it
 * again. The glow and the shade go straight to the Graphics on each call.
 */
#include "ui/look/Rendered.h"

#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"

#include <BinaryData.h>

namespace rendered
{
// Halves while both sides are more than twice the target, then makes one last exact step. From
// 1000 to 100 square it goes 500, 250, 125, 100.
juce::Image downscaled (juce::Image image, int width, int height)
{
    constexpr auto quality = juce::Graphics::highResamplingQuality;
    width = std::max (1, width);
    height = std::max (1, height);

    // Requiring both sides keeps a halving from undershooting the target. The slot's middle
    // column, 2 pixels wide, therefore skips the halving.
    while (image.getWidth() > 2 * width && image.getHeight() > 2 * height)
        image = image.rescaled (image.getWidth() / 2, image.getHeight() / 2, quality);

    return image.rescaled (width, height, quality);
}

void lightGroove (juce::Graphics& g, juce::Rectangle<float> bounds, float from, float to, juce::Colour tint,
                  float strength)
{
    if (from >= to)
        return;

    // The gap is at the bottom: 0 gives -135 degrees, 0.5 gives 12 o'clock and 1 gives +135.
    const auto angleOf = [] (float fraction) { return juce::degreesToRadians (fraction * 270.0f - 135.0f); };
    const auto radius = bounds.getWidth() / 2.0f;
    // Stroke widths grow with the dial once its radius passes 20; at radius 40 the unit is 2 and
    // the widest stroke 14.
    const auto unit = std::max (1.0f, 0.05f * radius);
    const auto groove = shapes::arc (bounds.getCentre(), 0.885f * radius, angleOf (from), angleOf (to));

    const auto stroke = [&] (juce::Colour light, float alpha, float units)
    {
        g.setColour (light.withAlpha (alpha * strength));
        g.strokePath (groove, shapes::roundStroke (units * unit));
    };

    // Widest and faintest first, so that the bright core ends up on top of its halo.
    stroke (tint, 0.1f, 7.0f);
    stroke (tint, 0.22f, 4.0f);
    stroke (tint, 1.0f, 1.7f);
    stroke (tint.interpolatedWith (white(), 0.35f), 0.8f, 0.7f);
}
} // namespace rendered

namespace lane
{
namespace
{
// The slot picture is two end caps, and a thin column that is stretched between them.
constexpr int slotHeight = 128, capWidth = 96, rightCapX = 352, middleX = 223, middleWidth = 2;
// A constant is enough here, because the plate takes none of its colours from the palette.
constexpr std::uint64_t slotVersion = 0x5108;

void drawSlot (const Layer& layer)
{
    const auto picture = juce::ImageCache::getFromMemory (BinaryData::slot_h_png, BinaryData::slot_h_pngSize);
    const auto plate = (layer.area * layer.scale).withPosition (layer.offsetX, layer.offsetY);
    // The cap keeps its 96:128 shape: a plate 64 pixels high gets caps 48 wide, and the middle
    // takes what is left.
    const auto cap = plate.getHeight() * capWidth / slotHeight;
    const auto middle = std::max (0.0f, plate.getWidth() - 2.0f * cap);

    juce::Graphics g (layer.image);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    const auto drawSlice = [&] (int sourceX, int sourceWidth, int reducedWidth, float x, float width)
    {
        const auto slice = picture.getClippedImage ({ sourceX, 0, sourceWidth, slotHeight });
        g.drawImage (rendered::downscaled (slice, reducedWidth, juce::roundToInt (plate.getHeight())),
                     plate.translated (x, 0.0f).withWidth (width));
    };

    drawSlice (0, capWidth, juce::roundToInt (cap), 0.0f, cap);
    drawSlice (middleX, middleWidth, middleWidth, cap, middle);
    drawSlice (rightCapX, capWidth, juce::roundToInt (cap), cap + middle, cap);
}
} // namespace

void paintSlotPlate (juce::Graphics& g, const juce::Component& owner, Layer& layer, juce::Rectangle<float> bounds)
{
    // A slot of 100 x 10 gives a plate of 120 x 20.
    const auto area = bounds.expanded (bounds.getHeight(), bounds.getHeight() / 2.0f);

    if (layer.needsDrawing (owner, area, std::max (1.0f, pixelScale (g)), slotVersion))
        drawSlot (layer);

    layer.draw (g);
}

void paintFloorShade (juce::Graphics& g, juce::Rectangle<float> area, float plotHeight)
{
    const auto floor = area.withTop (area.getBottom() - plotHeight / 4.0f);
    g.setGradientFill (shapes::verticalGradient (floor, black (0.0f), black (0.44f)));
    g.fillRect (floor);
}
} // namespace lane
