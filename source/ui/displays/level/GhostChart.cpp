/*
 * Paints a decorative, blurred bar chart from five fixed bars; no measured data enters it.
 * paintGhostChart draws the bars sharp into an off-screen image at device scale, blurs that image
 * in place, then draws it into the caller's area at reduced opacity. The blur runs along rows into
 * a float buffer and then down columns back into the image, so the second pass depends on the
 * first having finished every row.
 */
#include "ui/displays/level/GhostChart.h"

#include "ui/look/Palette.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <numeric>

namespace
{
/** Heights as shares of the chart, from its top. */
struct Bar
{
    float windowTop, windowBottom, value;
};

// Shares grow downwards, so windowTop is the smaller number. The fourth bar's value, 0.86, lies
// below its window's bottom at 0.72 and is therefore the one drawn in the alert colour.
constexpr Bar bars[] { { 0.55f, 0.85f, 0.62f },
                       { 0.30f, 0.70f, 0.40f },
                       { 0.35f, 0.60f, 0.50f },
                       { 0.45f, 0.72f, 0.86f },
                       { 0.50f, 0.80f, 0.66f } };

void paintBars (juce::Graphics& g, juce::Rectangle<float> area)
{
    auto chart = area.reduced (6.0f, 8.0f);
    const auto height = chart.getHeight();
    const auto cellWidth = chart.getWidth() / (float) std::size (bars);

    for (const auto& bar : bars)
    {
        // removeFromLeft eats into chart, which is why cellWidth is worked out before the loop. A
        // 40-unit cell gives a 14.4-unit track, and a 60-unit cell is capped at 18.
        const auto track =
            chart.removeFromLeft (cellWidth).withSizeKeepingCentre (std::min (cellWidth * 0.36f, 18.0f), height);
        const auto yOf = [&] (float share) { return track.getY() + height * share; };

        g.setColour (colour (Role::well).withAlpha (0.6f));
        g.fillRoundedRectangle (track.withBottom (yOf (0.86f)), 4.0f);
        g.setColour (colour (Role::accent).withAlpha (0.7f));
        g.fillRoundedRectangle (track.withTop (yOf (bar.windowTop)).withBottom (yOf (bar.windowBottom)), 3.0f);
        g.setColour (colour (bar.value > bar.windowBottom ? Role::alert : Role::marker));
        g.fillRoundedRectangle (track.expanded (5.0f, 0.0f).withY (yOf (bar.value) - 2.0f).withHeight (4.0f), 2.0f);
        g.setColour (colour (Role::dimText));
        g.fillRoundedRectangle (track.getCentreX() - 16.0f, height - 4.0f, 32.0f, 5.0f, 2.5f);
    }
}

/** A Gaussian blur as two passes of 21 taps. The framework's square kernel would stall the host for ten times as long.
 */
void blur (juce::Image& image, float sigma)
{
    constexpr int reach = 10;

    std::array<float, 2 * reach + 1> weights {};

    for (int tap = -reach; tap <= reach; ++tap)
        weights[(size_t) (tap + reach)] = std::exp (-(float) (tap * tap) / (2.0f * sigma * sigma));

    // Dividing by the total makes the weights add up to one, so the blur keeps the overall
    // brightness.
    const auto total = std::accumulate (weights.begin(), weights.end(), 0.0f);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
    const auto rowBytes = pixels.width * pixels.pixelStride;

    std::vector<float> blurredRows ((size_t) (rowBytes * pixels.height));
    std::vector<float> sums ((size_t) rowBytes);

    for (int y = 0; y < pixels.height; ++y)
    {
        std::copy_n (pixels.getLinePointer (y), rowBytes, sums.begin());

        // The shift is in bytes and a whole number of pixels, so each channel mixes only with
        // itself. Taps beyond the edge add nothing, which fades the border out, and the guard
        // skips taps wider than a narrow image.
        for (int tap = -reach; tap <= reach; ++tap)
            if (const auto shift = tap * pixels.pixelStride; std::abs (shift) < rowBytes)
                juce::FloatVectorOperations::addWithMultiply (
                    blurredRows.data() + y * rowBytes + std::max (-shift, 0), sums.data() + std::max (shift, 0),
                    weights[(size_t) (tap + reach)] / total, rowBytes - std::abs (shift));
    }

    for (int y = 0; y < pixels.height; ++y)
    {
        // Starting at a half turns the truncating cast to a byte into rounding: 99.7 becomes 100.2
        // and is stored as 100.
        std::fill (sums.begin(), sums.end(), 0.5f);

        for (auto row = std::max (y - reach, 0); row <= std::min (y + reach, pixels.height - 1); ++row)
            juce::FloatVectorOperations::addWithMultiply (sums.data(), blurredRows.data() + row * rowBytes,
                                                          weights[(size_t) (row - y + reach)] / total, rowBytes);

        std::transform (sums.begin(), sums.end(), pixels.getLinePointer (y),
                        [] (float sum) { return (juce::uint8) sum; });
    }
}
} // namespace

void paintGhostChart (juce::Graphics& g, juce::Rectangle<float> area, float scale)
{
    constexpr float blurRadius = 5.0f;

    // At least one pixel each way, even for an empty area. The image starts transparent, and a 200
    // by 100 area at scale 2 gets 400 by 200 pixels.
    juce::Image image (juce::Image::ARGB, std::max (juce::roundToInt (area.getWidth() * scale), 1),
                       std::max (juce::roundToInt (area.getHeight() * scale), 1), true, juce::SoftwareImageType());
    {
        // The inner scope ends the drawing context before blur opens the pixels.
        juce::Graphics imageGraphics (image);
        imageGraphics.addTransform (juce::AffineTransform::scale (scale));
        paintBars (imageGraphics, area.withZeroOrigin());
    }

    blur (image, blurRadius * scale);
    g.setOpacity (0.9f);
    g.drawImage (image, area);
}
