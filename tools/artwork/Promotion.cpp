#include "Promotion.h"

#include "Easing.h"
#include "Stage.h"

namespace artwork
{
namespace
{
constexpr int filmFrames = 80;
constexpr float stillScale = 4.0f;

// The card reduces a frame in one step, which would shimmer from anything finer. This also makes a frame a whole
// number of 16-pixel JPEG blocks high, so that no block is shared by two frames.
constexpr float filmScale = 2.0f;

/** The loop opens on the finished result, lets go of it briefly, and then shows the product at work. */
Moment momentAt (float phase)
{
    return { phase, ease (0.22f, 0.02f, phase) + ease (0.34f, 0.76f, phase) };
}

juce::Image drawFrames (const Product& product, float scale, int frames)
{
    const auto frameArea = (juce::Rectangle (stage::width, stage::height) * scale).toNearestInt();
    const juce::Colour accent (product.accent);

    juce::Image strip (juce::Image::RGB, frameArea.getWidth(), frameArea.getHeight() * frames, true,
                       juce::SoftwareImageType());

    for (int frame = 0; frame < frames; ++frame)
    {
        juce::Graphics g (strip);
        g.setOrigin (0, frame * frameArea.getHeight());
        g.reduceClipRegion (frameArea);
        g.addTransform (juce::AffineTransform::scale (scale));

        stage::paintBackdrop (g, accent);
        product.scene (g, accent, momentAt ((float) frame / (float) frames));
        stage::paintVignette (g);
    }

    return strip;
}
} // namespace

juce::Image drawStill (const Product& product)
{
    return drawFrames (product, stillScale, 1);
}

juce::Image drawFilm (const Product& product)
{
    return drawFrames (product, filmScale, filmFrames);
}
} // namespace artwork
