#include "Relief.h"

#include "Easing.h"

#include <functional>

namespace artwork
{
namespace
{
using Point = juce::Point<float>;

/** A shape, as the distance in pixels from a point to its edge: negative inside. */
using Shape = std::function<float (Point)>;

/** One pixel, built up from coats of black and white. */
class Shade
{
public:
    void darken (float opacity) { coat (0.0f, opacity); }
    void lighten (float opacity) { coat (1.0f, opacity); }

    juce::Colour toColour() const
    {
        return juce::Colour::greyLevel (alpha > 0.0f ? light / alpha : 0.0f).withAlpha (std::min (alpha, 1.0f));
    }

private:
    void coat (float grey, float opacity)
    {
        light += (grey - light) * opacity;
        alpha += (1.0f - alpha) * opacity;
    }

    float light = 0.0f; // premultiplied
    float alpha = 0.0f;
};

/** Calls `shadeAt` for each pixel, with its position measured from the picture's centre. */
juce::Image render (int width, int height, const std::function<Shade (Point)>& shadeAt)
{
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    const auto centre = image.getBounds().toFloat().getCentre() - Point (0.5f, 0.5f);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y, shadeAt (juce::Point (x, y).toFloat() - centre).toColour());

    return image;
}

float coverage (float distance, float softness = 0.75f)
{
    return ease (softness, -softness, distance);
}

/** 1 where the nearest edge is the top of the shape, 0 at its sides, -1 at its bottom. */
float upwardness (const Shape& shape, Point p)
{
    return shape (p.translated (0.0f, -0.5f)) - shape (p.translated (0.0f, 0.5f));
}

Shape disc (float radius)
{
    return [radius] (Point p) { return p.getDistanceFromOrigin() - radius; };
}

/** Sinks a shape into the surface: a dark floor, shadow under the upper wall and light on the lower lip. */
void sink (Shade& shade, const Shape& shape, Point p, float wallWidth)
{
    const auto distance = shape (p);
    const auto inside = coverage (distance);
    const auto up = upwardness (shape, p);
    const auto lip = (1.0f - inside) * ease (1.5f * wallWidth, 0.0f, distance);
    const auto wallShadow = 1.0f - coverage (distance + 1.5f * wallWidth * up, 2.0f * wallWidth);

    shade.darken (0.25f * lip * ease (0.0f, 1.0f, up));
    shade.lighten (lip * (0.03f + 0.13f * ease (0.3f, -1.0f, up)));
    shade.darken (0.58f * inside);
    shade.darken (0.75f * inside * wallShadow);
}

/** Raises a disc from the surface: its shadow, a face that fades downwards and light on the upper edge. */
void raise (Shade& shade, float radius, Point p, float height)
{
    const auto shape = disc (radius);
    const auto distance = shape (p);
    const auto inside = coverage (distance);
    const auto up = upwardness (shape, p);
    const auto edge = inside * ease (-7.0f, -1.0f, distance);

    shade.darken (0.55f * (1.0f - inside) * coverage (shape (p.translated (0.0f, -height)), 2.0f * height));
    shade.lighten (inside * juce::jmap (p.y, -radius, radius, 0.05f, 0.012f));
    shade.lighten (edge * (0.02f + 0.12f * ease (-0.2f, 1.0f, up)));
    shade.darken (0.3f * edge * ease (0.0f, -1.0f, up));
}

namespace seat
{
constexpr int side = 472;
constexpr float dialRadius = 200.0f;
constexpr float bodyRadius = 206.0f;
constexpr float capRadius = 150.0f;
constexpr float grooveRadius = 0.885f * dialRadius;
constexpr float grooveHalfWidth = 13.0f; // the lit arc's core is 17 wide
constexpr float grooveEndAngle = 0.75f * juce::MathConstants<float>::pi;

/** The nearest angle to a point, clockwise from twelve o'clock, that the score can reach. */
float scoreAngle (Point p)
{
    return std::clamp (Point().getAngleToPoint (p), -grooveEndAngle, grooveEndAngle);
}

float groove (Point p)
{
    return p.getDistanceFrom (Point().getPointOnCircumference (grooveRadius, scoreAngle (p))) - grooveHalfWidth;
}

Shade shadeAt (Point p)
{
    Shade shade;
    raise (shade, bodyRadius, p, 9.0f);
    sink (shade, groove, p, 4.0f);
    raise (shade, capRadius, p, 4.0f);
    return shade;
}
} // namespace seat

namespace slot
{
constexpr int length = 448;
constexpr int breadth = 128;
constexpr int capLength = 96;
constexpr float radius = 32.0f;
constexpr float reach = 0.5f * (length - 2 * capLength); // from the middle to the centre of a rounded end

/** A track whose rounded ends are centred on `end` and on its mirror image. */
juce::Image draw (int width, int height, Point end)
{
    const Shape track = [end] (Point p) {
        return p.getDistanceFrom ({ std::clamp (p.x, -end.x, end.x), std::clamp (p.y, -end.y, end.y) }) - radius;
    };

    const auto shadeAt = [&track] (Point p)
    {
        Shade shade;
        sink (shade, track, p, 8.0f);
        return shade;
    };

    return render (width, height, shadeAt);
}
} // namespace slot
} // namespace

juce::Image drawDialSeat()
{
    return render (seat::side, seat::side, seat::shadeAt);
}

juce::Image drawHorizontalSlot()
{
    return slot::draw (slot::length, slot::breadth, { slot::reach, 0.0f });
}

juce::Image drawVerticalSlot()
{
    return slot::draw (slot::breadth, slot::length, { 0.0f, slot::reach });
}
} // namespace artwork
