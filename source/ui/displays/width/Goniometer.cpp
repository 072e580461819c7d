/*
 * Draws a round scope in two parts: a still frame of disc, axes and hit ellipses, and a cloud of
 * dots made anew at each paint. Samples go from the source into two arrays, their level sets the
 * gain, and the dots pass through an image in device pixels to the screen. Gain, image and dirty
 * area live on between paints. The image must be prepared before dots are plotted, since that step
 * wipes the old dots and empties the dirty area that plotting then grows.
 */
#include "ui/displays/width/Goniometer.h"

#include "ui/displays/common/PlotPainting.h"
#include "ui/look/Layer.h"

namespace
{
using plot::Area;

float usableRadius (Area bounds)
{
    return std::max (bounds.getWidth() / 2.0f - 6.0f, 0.0f);
}

/** The ellipse that a signal with this much side fills: as tall as the axes, and at most a circle. */
Area shapeBounds (Area bounds, float sideToMidDb)
{
    const auto diameter = 2.0f * usableRadius (bounds);
    // A ratio of -6 dB gives a share of about 0.5, an ellipse half as wide as it is tall. The
    // lower limit leaves a sliver to see, and anything above 0 dB stays a circle.
    const auto share = juce::jlimit (0.02f, 1.0f, std::pow (10.0f, sideToMidDb / 20.0f));
    return bounds.withSizeKeepingCentre (diameter * share, diameter);
}

void paintAxes (juce::Graphics& g, Area bounds)
{
    const auto centre = bounds.getCentre();
    const auto radius = usableRadius (bounds);
    const auto slant = radius * juce::MathConstants<float>::sqrt2 / 2.0f;

    g.setColour (colour (Role::grid).withAlpha (0.5f));
    g.drawLine ({ centre.translated (0.0f, -radius), centre.translated (0.0f, radius) });
    g.drawLine ({ centre.translated (-radius, 0.0f), centre.translated (radius, 0.0f) });

    const float dashes[] { 3.0f, 4.0f };

    for (const auto dx : { -slant, slant })
        g.drawDashedLine ({ centre.translated (dx, -slant), centre.translated (-dx, slant) }, dashes, 2);

    const auto letter = [&] (const char* text, juce::Point<float> place)
    {
        drawLabel (g, text, Area (20.0f, 14.0f).withCentre (place), boldFont (10.0f), colour (Role::dimText),
                   juce::Justification::centred);
    };

    letter ("M", centre.withY (bounds.getY() - 9.0f));
    letter ("L", centre.translated (-slant - 12.0f, -slant - 11.0f));
    letter ("R", centre.translated (slant + 12.0f, -slant - 11.0f));
}

/** Premultiplied twice: one dot is faint, and a dense cloud builds up to about 40 % of the colour. */
juce::PixelARGB dotPixel()
{
    auto pixel = colour (Role::marker).withAlpha (0.4f).getPixelARGB();
    pixel.premultiply();
    return pixel;
}
} // namespace

void Goniometer::paintFrame (juce::Graphics& g, Area bounds, const HitRange& hits)
{
    g.setColour (colour (Role::well).withAlpha (0.45f));
    g.fillEllipse (bounds);
    g.setColour (colour (Role::outline).brighter (0.2f));
    g.drawEllipse (bounds.reduced (0.5f), 1.0f);
    paintAxes (g, bounds);

    if (! hits.judged)
        return;

    const auto widest = shapeBounds (bounds, hits.high);
    g.setColour (colour (Role::accent).withAlpha (0.16f));
    g.fillEllipse (widest);
    g.setColour (colour (Role::accent).withAlpha (0.85f));
    g.drawEllipse (widest, 1.4f);

    juce::Path typical;
    typical.addEllipse (shapeBounds (bounds, hits.median));
    g.setColour (colour (Role::secondAccent).withAlpha (0.7f));
    plot::strokeDashed (g, typical, { 4.0f, 3.0f });
}

void Goniometer::paintDots (juce::Graphics& g, const juce::Component& owner, Area bounds, float scale,
                            const SampleSource& source)
{
    constexpr float quietestRms = 0.00316f, fullGainRms = 0.01f, rmsShareOfRadius = 0.4f, gainStep = 0.2f;

    // The clamp keeps count within both arrays whatever the source returns. Without a source it is
    // 0, so the level is 0 and nothing is drawn.
    count = source ? (size_t) juce::jlimit (0, (int) capacity, source (left.data(), right.data(), (int) capacity)) : 0;
    const auto rms = midRms();

    if (! std::isfinite (rms) || rms < quietestRms)
        return;

    const auto radius = usableRadius (bounds);
    // With a radius of 100 and an RMS of 0.1 the gain is 400, which puts a mid of 0.1 at 40 from
    // the centre. Under 0.01 the divisor stops falling, so a quiet signal makes a smaller cloud.
    const auto wantedGain = radius * rmsShareOfRadius / std::max (fullGainRms, rms);
    // A gain of 0 means that none has been set yet. Later paints close a fifth of the gap each, so
    // the pace depends on how often this is called.
    gain = gain > 0.0f ? gain + (wantedGain - gain) * gainStep : wantedGain;

    const auto corner = bounds.getPosition() * scale + lane::originInWindow (owner, scale);
    // The corner's fraction of a pixel is added to the dots' positions and taken off again where
    // the image is placed, so that image pixels fall on whole window pixels.
    const juce::Point phase (corner.x - std::floor (corner.x), corner.y - std::floor (corner.y));
    const auto half = scale * bounds.getWidth() / 2.0f;

    prepareImage ((int) std::ceil (2.0f * half + 1.0f));
    plotDots (phase.translated (half, half), gain * scale, (radius - 1.0f) * scale,
              std::max (2, juce::roundToInt (1.4f * scale)));

    if (dirty.isEmpty())
        return;

    const auto toDisplay =
        juce::AffineTransform::scale (1.0f / scale).translated (bounds.getPosition() - phase / scale);
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (dirty.toFloat().transformedBy (toDisplay).getSmallestIntegerContainer());
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.setOpacity (1.0f);
    g.drawImageTransformed (image, toDisplay);
}

float Goniometer::midRms() const
{
    double sum = 0.0;

    for (size_t i = 0; i < count; ++i)
        sum += juce::square (((double) left[i] + right[i]) / 2.0);

    return count > 0 ? (float) std::sqrt (sum / (double) count) : 0.0f;
}

void Goniometer::prepareImage (int side)
{
    // A new image starts out clear; one of the right size needs wiping just where the last dots
    // were.
    if (image.getWidth() != side)
        image = juce::Image (juce::Image::ARGB, side, side, true);
    else if (! dirty.isEmpty())
        image.clear (dirty);

    dirty = {};
}

void Goniometer::plotDots (juce::Point<float> centre, float pixelsPerUnit, float radius, int dotSize)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
    const auto pixel = dotPixel();

    for (size_t i = 0; i < count; ++i)
    {
        // Left alone at 1 gives a side of -0.5 and a mid of 0.5: a dot up and to the left, on the
        // L axis.
        const auto side = (right[i] - left[i]) / 2.0f * pixelsPerUnit;
        const auto mid = (left[i] + right[i]) / 2.0f * pixelsPerUnit;

        // The negated test also skips NaN samples, before they reach the casts to int.
        if (! (side * side + mid * mid <= radius * radius))
            continue;

        // Cropped because the loop below writes straight to pixel memory, where a dot over the
        // edge would land outside the image.
        const auto dot = juce::Rectangle ((int) (centre.x + side) - dotSize / 2, (int) (centre.y - mid) - dotSize / 2,
                                          dotSize, dotSize)
                             .getIntersection (image.getBounds());

        for (auto y = dot.getY(); y < dot.getBottom(); ++y)
            for (auto x = dot.getX(); x < dot.getRight(); ++x)
                reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (x, y))->blend (pixel);

        dirty = dirty.getUnion (dot);
    }
}
