/*
 * Shows a product as a still image, as a looping film while it plays, or as a written name when
 * the product isn't found. Setting a product clears the images of the previous one; play then
 * decodes the film on first use and notes the start time, and advance picks the frame from the
 * time passed. Painting chooses between the three and rescales the still only when its size in
 * pixels changes.
 */
#include "ui/displays/promotion/ProductPicture.h"

#include "ui/look/Palette.h"
#include "ui/look/Rendered.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"

namespace
{
constexpr float cornerRadius = 6.0f;

/** The largest part, around the image's centre, that has these proportions. */
juce::Image croppedToFill (const juce::Image& image, int width, int height)
{
    // The larger ratio keeps the crop inside the image. For 400 by 300 shown at 100 by 100 the
    // ratios are 1/3 and 1/4; 1/3 gives a crop of 300 by 300, while 1/4 would ask for a height of
    // 400.
    const auto zoom = std::max (height / static_cast<double> (image.getHeight()), //
                                width / static_cast<double> (image.getWidth()));
    return image.getClippedImage (
        image.getBounds().withSizeKeepingCentre (juce::roundToInt (width / zoom), juce::roundToInt (height / zoom)));
}
} // namespace

void ProductPicture::setProduct (const juce::String& productName)
{
    if (! assignIfChanged (name, productName))
        return;

    product = products::find (name);
    // Both must go, because play reloads only an invalid film and stillOfSize compares only sizes;
    // either would otherwise keep showing the previous product.
    scaledStill = film = {};
    stop();
}

void ProductPicture::play (double nowMs)
{
    if (product == nullptr)
        return;

    if (! film.isValid())
        film = juce::ImageFileFormat::loadFrom (product->film.bytes, static_cast<size_t> (product->film.size));

    frame = 0;
    startMs = nowMs;
}

void ProductPicture::advance (double nowMs)
{
    // The remainder makes the film loop: with 24 frames, a count of 30 shows frame 6. The time
    // must come from the same clock as in play and not precede the start, as fmod keeps a negative
    // sign.
    if (isPlaying())
        frame = static_cast<int> (std::fmod ((nowMs - startMs) * framesPerSecond / 1000.0, products::filmFrames));
}

juce::Image ProductPicture::filmFrame() const
{
    // The film is one tall image with its frames stacked from top to bottom, all of equal height.
    const auto height = film.getHeight() / products::filmFrames;
    return film.getClippedImage ({ 0, frame.value_or (0) * height, film.getWidth(), height });
}

// Needs a product, which paint checks first. The reference points to the cached image, which a
// later call may replace.
const juce::Image& ProductPicture::stillOfSize (int width, int height)
{
    // A side of at least 1 keeps the zoom above zero, by which the crop's size is divided.
    width = std::max (1, width);
    height = std::max (1, height);

    if (scaledStill.getWidth() != width || scaledStill.getHeight() != height)
    {
        const auto still = juce::ImageCache::getFromMemory (product->still.bytes, product->still.size);
        scaledStill = rendered::downscaled (croppedToFill (still, width, height), width, height);
    }

    return scaledStill;
}

void ProductPicture::paint (juce::Graphics& g, juce::Rectangle<float> box)
{
    const auto shape = shapes::roundedRectangle (box, cornerRadius);

    if (product == nullptr)
    {
        paintLockup (g, box);
    }
    else
    {
        // The still is scaled to the pixels of the display: a box 200 wide at a scale of 2 gets an
        // image 400 wide, which stays sharp.
        const auto pixels = box * std::max (1.0f, lane::pixelScale (g));

        // Ends with this block, so the outline below is drawn without the clip, which would cut
        // off the outer half of its stroke.
        const juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (shape);
        g.setOpacity (1.0f);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

        if (isPlaying())
            g.drawImage (filmFrame(), box, juce::RectanglePlacement::fillDestination);
        else
            g.drawImage (stillOfSize (juce::roundToInt (pixels.getWidth()), juce::roundToInt (pixels.getHeight())),
                         box);
    }

    g.setColour (white (0.08f));
    g.strokePath (shape, juce::PathStrokeType (1.0f));
}

void ProductPicture::paintLockup (juce::Graphics& g, juce::Rectangle<float> box) const
{
    shapes::fillRounded (g, box, cornerRadius, colour (Role::background));

    // The part up to and including the first dot is the prefix. Without a dot indexOfChar gives
    // -1, so wordStart is 0, the prefix is empty and the whole name takes the highlight.
    const auto wordStart = name.indexOfChar ('.') + 1;
    const auto prefix = name.substring (0, wordStart), word = name.substring (wordStart);
    const auto font = boldFont (11.5f);
    const auto prefixWidth = textWidth (font, prefix), wordWidth = textWidth (font, word);
    // Centres the two parts as one: widths of 30 and 50 around a centre of 100 start at 60, and
    // the word follows at 90.
    const auto x = box.getCentreX() - (prefixWidth + wordWidth) / 2.0f, y = box.getCentreY() - 14.0f;

    drawLabel (g, prefix, { x, y, prefixWidth + 1.0f, 15.0f }, font, colour (Role::text).withAlpha (0.75f));
    drawLabel (g, word, { x + prefixWidth, y, wordWidth + 2.0f, 15.0f }, font,
               colour (Role::highlight).brighter (0.35f));
    drawLabel (g, "COMING SOON", box.withY (box.getCentreY() + 2.0f).withHeight (12.0f), boldFont (8.0f),
               colour (Role::dimText), juce::Justification::centred);
}
