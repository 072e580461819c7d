/*
 * Maps frequencies and levels to pixels inside `area` and turns band curves into paths. A curve
 * goes through `pointsOf`, then `curvePath`, then `areaUnder`, so the line and its fill share the
 * same points. Reading a level under the pointer goes the other way, through `hzAt` and then
 * `valueAt`.
 */
#include "ui/displays/tone/ToneAxes.h"

#include "ui/displays/common/Axes.h"

float ToneAxes::xOf (float hz) const
{
    // Logarithmic, so equal ratios take equal widths: 1000 Hz is 20 times 50 Hz and a twentieth of
    // 20 kHz, and lands in the middle. Nothing is clamped here.
    return area.getX() + std::log (hz / lowestHz) / std::log (highestHz / lowestHz) * area.getWidth();
}

float ToneAxes::hzAt (float x) const
{
    return juce::mapToLog10 (clampUnit ((x - area.getX()) / area.getWidth()), lowestHz, highestHz);
}

float ToneAxes::yOf (float levelDb) const
{
    return LevelAxis { area.getY(), area.getHeight(), topDb, spanDb }.yOf (levelDb);
}

float ToneAxes::valueAt (const bands::Curve& curve, float hz) const
{
    size_t below = 0;

    while (below + 1 < bandHz.size() && bandHz[below + 1] < hz)
        ++below;

    const auto above = std::min (below + 1, bandHz.size() - 1);

    // True past the last band, where both indices meet; dividing by log (1) below would fail.
    if (bandHz[below] >= bandHz[above])
        return curve[below];

    // The clamp holds the first band's level for frequencies below it.
    const auto share = clampUnit (std::log (hz / bandHz[below]) / std::log (bandHz[above] / bandHz[below]));
    return juce::jmap (share, curve[below], curve[above]);
}

std::vector<juce::Point<float>> ToneAxes::pointsOf (const bands::Curve& curve) const
{
    std::vector<juce::Point<float>> points;

    for (size_t band = 0; band < curve.size(); ++band)
        if (showsBand (band))
            points.emplace_back (xOf (bandHz[band]), yOf (curve[band]));

    return points;
}

juce::Path ToneAxes::curvePath (const bands::Curve& curve) const
{
    const auto points = pointsOf (curve);
    juce::Path path;

    // A single point has no direction, so the path stays empty, which `areaUnder` tests for.
    if (points.size() < 2)
        return path;

    // A uniform Catmull-Rom spline.
    const auto tangent = [&] (size_t i)
    { return (points[std::min (i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]) / 6.0f; };
    path.startNewSubPath (points.front());

    for (size_t i = 1; i < points.size(); ++i)
        path.cubicTo (points[i - 1] + tangent (i - 1), points[i] - tangent (i), points[i]);

    return path;
}

juce::Path ToneAxes::areaUnder (const bands::Curve& curve) const
{
    auto path = curvePath (curve);

    if (! path.isEmpty())
    {
        const auto left = pointsOf (curve).front().x;
        // The spline ends at the last point, so this drops straight down from there before running
        // back to the left.
        path.lineTo (path.getCurrentPosition().withY (area.getBottom()));
        path.lineTo (left, area.getBottom());
        path.closeSubPath();
    }

    return path;
}
