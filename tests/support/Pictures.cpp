/*
 * Paints into in-memory images and searches images for pixels of interest. The component form of
 * render() hands its painting to the painter form. The searches differ in the predicate they give
 * to collect(), which scans an area and gathers the count, bounds and mean position of the
 * matches.
 */
#include "support/Pictures.h"

#include "ui/look/Palette.h"
#include "ui/look/VazarTypefaces.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
// The channels are promoted to int before the subtraction, so 10 - 200 gives -190 instead of
// wrapping. Alpha is not compared.
bool isNear (juce::Colour a, juce::Colour b, int tolerance)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

template <typename Predicate>
Pixels collect (juce::Rectangle<int> area, Predicate matches)
{
    Pixels found;
    juce::Point<double> sum;

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            if (! matches (x, y))
                continue;

            ++found.count;
            // The union with an empty rectangle is the other rectangle, so the first match sets
            // the bounds by itself.
            found.bounds = found.bounds.getUnion ({ x, y, 1, 1 });
            // A pixel's middle lies half a unit in: a single match at (3, 5) has its centre at
            // (3.5, 5.5).
            sum += { x + 0.5, y + 0.5 };
        }
    }

    // Dividing by at least 1 leaves the centre at (0, 0) when nothing matched.
    found.centre = (sum / static_cast<double> (std::max (1, found.count))).toFloat();
    return found;
}
} // namespace

juce::Image render (int width, int height, float scale, const std::function<void (juce::Graphics&)>& painter)
{
    // Holds the shared typefaces until the painter has finished.
    const juce::SharedResourcePointer<VazarTypefaces> keptForThePaint;
    // 101 units at a scale of 1.25 become 126 pixels. The minimum of 1 keeps the image valid at
    // tiny scales.
    const auto pixels = [scale] (int units)
    { return std::max (1, juce::roundToInt (static_cast<float> (units) * scale)); };

    juce::Image image (juce::Image::ARGB, pixels (width), pixels (height), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.fillAll (colour (Role::background));
    g.addTransform (juce::AffineTransform::scale (scale));
    painter (g);
    return image;
}

juce::Image render (juce::Component& component, float scale)
{
    return render (component.getWidth(), component.getHeight(), scale,
                   [&component] (juce::Graphics& g) { component.paintEntireComponent (g, false); });
}

void savePicture (const juce::Image& image, const juce::String& name)
{
    const auto folderName = juce::SystemStats::getEnvironmentVariable ("AURALYX_PICTURES", {});

    if (folderName.isEmpty())
        return;

    // A relative folder counts from the working directory; an absolute one replaces it.
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (folderName).getChildFile (name + ".png");
    juce::MemoryOutputStream png;

    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, png) && file.create()
                 && file.replaceWithData (png.getData(), png.getDataSize()))
        << "cannot write " << file.getFullPathName();
}

Pixels findPixels (const juce::Image& image, juce::Colour wanted, int tolerance)
{
    return findPixels (image, image.getBounds(), wanted, tolerance);
}

Pixels findPixels (const juce::Image& image, juce::Rectangle<int> area, juce::Colour wanted, int tolerance)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    // The intersection keeps the scan inside the image, as getPixelColour() does no range check in
    // release builds.
    return collect (area.getIntersection (image.getBounds()),
                    [&] (int x, int y) { return isNear (pixels.getPixelColour (x, y), wanted, tolerance); });
}

Pixels findDifferences (const juce::Image& a, const juce::Image& b, int tolerance)
{
    // A mismatch fails the test but doesn't end it, so the comparison goes on over the area that
    // both images have.
    EXPECT_TRUE (a.getBounds() == b.getBounds()) << "the images differ in size";

    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    return collect (a.getBounds().getIntersection (b.getBounds()), [&] (int x, int y)
                    { return ! isNear (first.getPixelColour (x, y), second.getPixelColour (x, y), tolerance); });
}
} // namespace test
