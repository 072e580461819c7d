/*
 * Covers an area with a faint, fixed pattern of light and dark pixels. One tile is made on first
 * use and shared by later calls, and paintGrain repeats it as an image fill, scaled to the
 * physical pixels of the context it is given.
 */
#include "ui/look/Layer.h"
#include "ui/look/Palette.h"
#include "ui/look/SoftTouch.h"

namespace softtouch
{
namespace
{
constexpr int tileSize = 128;
constexpr juce::int64 grainSeed = 0x50f7c0de;
constexpr float speckShare = 0.08f, speckAlpha = 0.055f, grainAlpha = 0.024f;

juce::Image makeGrainTile()
{
    // A software image holds nothing of the platform's, so it can safely be freed as late as the module's unloading.
    juce::Image tile (juce::Image::ARGB, tileSize, tileSize, true, juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (tile, juce::Image::BitmapData::writeOnly);
    juce::Random random (grainSeed);

    for (int y = 0; y < tileSize; ++y)
    {
        for (int x = 0; x < tileSize; ++x)
        {
            // The sign picks white or black and the size scales the alpha. A draw of 0.75 gives
            // 0.5, so an alpha of 0.012, or 0.0275 for a speck.
            const auto value = 2.0f * random.nextFloat() - 1.0f;
            const auto alpha = std::abs (value) * (random.nextFloat() < speckShare ? speckAlpha : grainAlpha);
            pixels.setPixelColour (x, y, value > 0.0f ? white (alpha) : black (alpha));
        }
    }

    return tile;
}
} // namespace

const juce::Image& grainTile()
{
    static const auto tile = makeGrainTile();
    return tile;
}

void paintGrain (juce::Graphics& g, juce::Rectangle<float> area, const juce::Path* clip, float opacity)
{
    // At two physical pixels per unit the tile is halved, so that each of its pixels covers one
    // physical pixel. Below a scale of 1 it is not enlarged.
    juce::FillType grain (grainTile(), juce::AffineTransform::scale (1.0f / std::max (1.0f, lane::pixelScale (g))));
    grain.setOpacity (opacity);

    const juce::Graphics::ScopedSaveState saved (g);

    if (clip != nullptr)
        g.reduceClipRegion (*clip);
    else
        g.reduceClipRegion (area.getSmallestIntegerContainer());

    g.setFillType (grain);
    g.fillRect (area);
}
} // namespace softtouch
