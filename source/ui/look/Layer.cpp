/*
 * Keeps a component's picture in an image that lines up with the window's physical pixels, and
 * copies it back in pieces. needsDrawing compares the request with what the image was made for; on
 * a difference it stores the new geometry, blanks the image and drops the patches. The caller then
 * paints through graphics(), whose transform relies on that geometry. The next draw() scans the
 * image for drawn areas and keeps them as patches, so painting has to be finished by then: later
 * changes would not be found.
 */
#include "ui/look/Layer.h"

#include <algorithm>
#include <cstring>

namespace lane
{
namespace
{
constexpr float phaseStepsPerPixel = 64.0f; // a smaller move can't be seen, and isn't worth a redraw

// Rounds down and not toward zero, so that a negative position gives a fraction from 0 up to 1
// too: -0.25 becomes 0.75.
juce::Point<float> fractionOf (juce::Point<float> point)
{
    return { point.x - std::floor (point.x), point.y - std::floor (point.y) };
}

// At least one pixel, so that an empty area still gets a valid image.
int pixelsToCover (float length)
{
    return std::max (1, static_cast<int> (std::ceil (length)));
}

/** What a few pixels side by side hold. */
enum class Content
{
    clear,  ///< zero in all four channels, so that leaving them out of a copy changes nothing
    opaque, ///< a copy replaces what was under them, so they may as well come from an image without alpha
    mixed
};

// Looks at the pixels from fromX up to but not including toX. Each must be four bytes with alpha
// in the top byte of the word, which is why drawnPatches scans ARGB images only.
Content contentOf (const juce::Image::BitmapData& pixels, int y, int fromX, int toX)
{
    constexpr std::uint32_t alphaShift = 24, fullAlpha = 0xff;

    const auto* line = pixels.getLinePointer (y);
    auto anyDrawn = false, allOpaque = true;

    for (auto x = fromX; x < toX; ++x)
    {
        std::uint32_t pixel;
        std::memcpy (&pixel, line + x * pixels.pixelStride, sizeof (pixel));
        anyDrawn |= pixel != 0;
        allOpaque &= (pixel >> alphaShift) == fullAlpha;
    }

    return ! anyDrawn ? Content::clear : (allOpaque ? Content::opaque : Content::mixed);
}

struct DrawnArea
{
    juce::Rectangle<int> bounds;
    Content content;
};

/** One row's runs of columns a few pixels wide, each of one content, leaving out the clear ones. */
std::vector<DrawnArea> runsOfRow (const juce::Image::BitmapData& pixels, int y)
{
    constexpr int columnWidth = 32;

    std::vector<DrawnArea> runs;

    for (int x = 0; x < pixels.width; x += columnWidth)
    {
        const auto end = std::min (x + columnWidth, pixels.width);
        const auto content = contentOf (pixels, y, x, end);

        if (content == Content::clear)
            continue;

        // Runs join only if they touch and hold the same content. Mixed columns at 0 and 32 become
        // one run from 0 to 64, while a clear column between two runs keeps them apart.
        if (! runs.empty() && runs.back().bounds.getRight() == x && runs.back().content == content)
            runs.back().bounds.setRight (end);
        else
            runs.push_back ({ { x, y, end - x, 1 }, content });
    }

    return runs;
}

/** Rectangles that hold every pixel of the image that is not clear, split where the pixels turn opaque or stop
    being so. */
std::vector<DrawnArea> drawnAreas (const juce::Image& image)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

    // A run that the row before had too grows downwards; the others are finished.
    std::vector<DrawnArea> finished, growing;

    for (int y = 0; y < pixels.height; ++y)
    {
        auto row = runsOfRow (pixels, y);

        for (auto& run : row)
        {
            // Edges and content must all match, as the result has to stay a rectangle of one
            // content. The runs of a row don't overlap, so at most one area can match.
            const auto same = std::find_if (growing.begin(), growing.end(),
                                            [&] (const auto& area)
                                            {
                                                return area.content == run.content
                                                       && area.bounds.getX() == run.bounds.getX()
                                                       && area.bounds.getRight() == run.bounds.getRight();
                                            });

            if (same != growing.end())
            {
                // The run takes over the area's top and keeps its own bottom: an area from row 3
                // joined by row 4 is then two rows high. Erasing the old area keeps it from being
                // listed as finished as well.
                run.bounds.setTop (same->bounds.getY());
                growing.erase (same);
            }
        }

        finished.insert (finished.end(), growing.begin(), growing.end());
        growing = std::move (row);
    }

    // The areas that reach the last row have no next row to finish them.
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
    // The window length of one component unit. Dividing by it turns scale, which is per component
    // unit, into pixels per window unit. For a component shown at twice its size, with scale 4 and
    // its origin at 10.25, that is 10.25 * 4 / 2 = 20.5, so a fraction of 0.5.
    const auto unit = origin.getDistanceFrom (window->getLocalPoint (&component, juce::Point<float> (1.0f, 0.0f)));
    return fractionOf (origin * (scale / std::max (unit, 0.001f)));
}

bool Layer::needsDrawing (const juce::Component& owner, juce::Rectangle<float> newArea, float newScale,
                          std::uint64_t version)
{
    const auto phase = fractionOf (newArea.getPosition() * newScale + originInWindow (owner, newScale));
    // The key takes the position within a pixel in steps of 1/64, so an owner that moves by whole
    // pixels keeps its image.
    const auto newKey =
        hashCombine (version, std::round (phase.x * phaseStepsPerPixel), std::round (phase.y * phaseStepsPerPixel));

    // The phase shifts the picture right and down, so it needs room too: 100 units at scale 1.5
    // with a phase of 0.25 take 151 pixels.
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

    // An image of the right size is used again, which saves an allocation. Either way the painter
    // starts on a blank image.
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
    // Puts the area's corner at the offset within the first pixel: with the area at 10, scale 2
    // and offset 0.25, x = 10 lands on 0.25. The transform in draw() is the inverse, so the two
    // must change together.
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
    {
        // The copy without alpha serves at full opacity only; a fainter draw has to blend in any
        // case.
        const auto& piece = opacity >= 1.0f && patch.opaqueCopy.isValid() ? patch.opaqueCopy : patch.piece;
        // This shift comes after the scaling, so the patch's origin is first turned into owner
        // units: pixel 64 at scale 2 is 32.
        g.drawImageTransformed (piece, toOwner.translated (patch.origin.toFloat() / scale));
    }
}

const std::vector<Layer::Patch>& Layer::drawnPatches() const
{
    if (! patches)
    {
        patches.emplace();

        if (opaque || image.getFormat() != juce::Image::ARGB)
            patches->push_back ({ image, {}, {} });
        else
        {
            for (const auto& [bounds, content] : drawnAreas (image))
            {
                // The clipped image shares its pixels with the whole one, while the conversion to
                // RGB makes a copy that later painting would not reach.
                auto piece = image.getClippedImage (bounds);
                auto opaqueCopy =
                    content == Content::opaque ? piece.convertedToFormat (juce::Image::RGB) : juce::Image();
                patches->push_back ({ std::move (piece), std::move (opaqueCopy), bounds.getPosition() });
            }
        }
    }

    return *patches;
}
} // namespace lane
