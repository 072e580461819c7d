#include "ui/look/Layer.h"

#include <algorithm>
#include <cstring>

namespace lane
{
namespace
{
constexpr float phaseStepsPerPixel = 64.0f; // a smaller move can't be seen, and isn't worth a redraw

juce::Point<float> fractionOf (juce::Point<float> point)
{
    return { point.x - std::floor (point.x), point.y - std::floor (point.y) };
}

int pixelsToCover (float length)
{
    return std::max (1, static_cast<int> (std::ceil (length)));
}

/** Rectangles that hold every pixel of the image that is not fully clear, found in columns of a few pixels. A clear
    pixel is zero in all four channels, so leaving it out of a copy changes nothing. */
std::vector<juce::Rectangle<int>> drawnAreas (const juce::Image& image)
{
    constexpr int columnWidth = 32;

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    const auto isDrawn = [&] (int y, int fromX, int toX)
    {
        const auto* line = pixels.getLinePointer (y);

        for (auto x = fromX; x < toX; ++x)
        {
            std::uint32_t pixel;
            std::memcpy (&pixel, line + x * pixels.pixelStride, sizeof (pixel));

            if (pixel != 0)
                return true;
        }

        return false;
    };

    // Each row gives runs of drawn columns; a run that the row before had too grows downwards.
    std::vector<juce::Rectangle<int>> finished, growing, row;

    for (int y = 0; y < pixels.height; ++y)
    {
        row.clear();

        for (int x = 0; x < pixels.width; x += columnWidth)
        {
            const auto end = std::min (x + columnWidth, pixels.width);

            if (! isDrawn (y, x, end))
                continue;

            if (! row.empty() && row.back().getRight() == x)
                row.back().setRight (end);
            else
                row.emplace_back (x, y, end - x, 1);
        }

        for (auto& run : row)
        {
            const auto same = std::find_if (growing.begin(), growing.end(),
                                            [&] (const auto& area)
                                            { return area.getX() == run.getX() && area.getRight() == run.getRight(); });

            if (same != growing.end())
            {
                run = same->withBottom (y + 1);
                growing.erase (same);
            }
        }

        finished.insert (finished.end(), growing.begin(), growing.end());
        std::swap (growing, row);
    }

    finished.insert (finished.end(), growing.begin(), growing.end());
    return finished;
}
} // namespace

float pixelScale (const juce::Graphics& g)
{
    return std::max (0.01f, g.getInternalContext().getPhysicalPixelScaleFactor());
}

juce::Point<float> originInWindow (const juce::Component& component, float scale)
{
    const auto* window = component.getTopLevelComponent();

    if (window == &component)
        return {};

    const auto origin = window->getLocalPoint (&component, juce::Point<float>());
    const auto unit = origin.getDistanceFrom (window->getLocalPoint (&component, juce::Point<float> (1.0f, 0.0f)));
    return fractionOf (origin * (scale / std::max (unit, 0.001f)));
}

bool Layer::needsDrawing (const juce::Component& owner, juce::Rectangle<float> newArea, float newScale,
                          std::uint64_t version)
{
    const auto phase = fractionOf (newArea.getPosition() * newScale + originInWindow (owner, newScale));
    const auto newKey =
        hashCombine (version, std::round (phase.x * phaseStepsPerPixel), std::round (phase.y * phaseStepsPerPixel));

    const auto width = pixelsToCover (newScale * newArea.getWidth() + phase.x);
    const auto height = pixelsToCover (newScale * newArea.getHeight() + phase.y);
    const auto fits = image.isValid() && image.getWidth() == width && image.getHeight() == height;

    if (fits && isSame (scale, newScale) && key == newKey && area == newArea)
        return false;

    scale = newScale;
    key = newKey;
    area = newArea;
    offsetX = phase.x;
    offsetY = phase.y;

    if (fits)
        image.clear (image.getBounds());
    else
        image = juce::Image (opaque ? juce::Image::RGB : juce::Image::ARGB, width, height, true);

    patches.reset();
    return true;
}

std::unique_ptr<juce::Graphics> Layer::graphics() const
{
    auto g = std::make_unique<juce::Graphics> (image);
    g->addTransform (
        juce::AffineTransform::scale (scale).translated (offsetX - area.getX() * scale, offsetY - area.getY() * scale));
    return g;
}

void Layer::draw (juce::Graphics& g, float opacity) const
{
    if (! image.isValid())
        return;

    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

    // The framework draws images with the alpha of whatever colour was set last.
    const juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (opacity);

    const auto toOwner = juce::AffineTransform::scale (1.0f / scale)
                             .translated (area.getX() - offsetX / scale, area.getY() - offsetY / scale);

    for (const auto& patch : drawnPatches())
        g.drawImageTransformed (patch.piece, toOwner.translated (patch.origin.toFloat() / scale));
}

const std::vector<Layer::Patch>& Layer::drawnPatches() const
{
    if (! patches)
    {
        patches.emplace();

        if (opaque || image.getFormat() != juce::Image::ARGB)
            patches->push_back ({ image, {} });
        else
            for (const auto& drawn : drawnAreas (image))
                patches->push_back ({ image.getClippedImage (drawn), drawn.getPosition() });
    }

    return *patches;
}
} // namespace lane
