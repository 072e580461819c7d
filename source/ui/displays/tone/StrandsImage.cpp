/*
 * Renders the songs' tone curves into two maps of ink, one for the lane's songs and one for the
 * others, and turns the ink into pixels. pixelsOf places a song's bands in the image, and addCurve
 * joins them smoothly and leaves ink column by column. The last pass lays the lane's map over the
 * other one. The maps and the image belong to the one call, and cancelling is noticed between
 * songs and between rows.
 */
#include "ui/displays/tone/StrandsImage.h"

namespace
{
/** How much line has passed through each pixel. */
class Ink
{
public:
    Ink (int columns, int rows) : width (columns), height (rows), cells ((size_t) columns * (size_t) rows) {}

    float at (int column, int row) const { return cells[indexOf (column, row)]; }

    /** A smooth line through the points, one pixel column at a time. */
    void addCurve (const std::vector<juce::Point<float>>& points)
    {
        // The slope at a point is that of the chord between its neighbours. At the two ends the
        // index is clamped, so the chord runs from the point itself, and the lower limit avoids a
        // division by zero.
        const auto slopeAt = [&] (size_t i)
        {
            const auto chord = points[std::min (i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
            return chord.y / std::max (chord.x, 0.001f);
        };

        // Carried across the segments, so that each column's span starts where the last one ended
        // and steep lines have no holes.
        std::optional<float> previousY;

        for (size_t i = 0; i + 1 < points.size(); ++i)
        {
            const auto from = points[i], to = points[i + 1];
            const auto length = to.x - from.x;
            // hermite runs from 0 to 1 over a segment, so slopes per pixel have to be multiplied
            // by its length.
            const auto startSlope = length * slopeAt (i), endSlope = length * slopeAt (i + 1);

            // Neighbouring segments share no column, so none is inked twice: 2.3 to 5.7 covers
            // columns 3 to 5, and the next segment begins at 6. A segment without length covers
            // none, and so never divides by zero.
            for (auto column = std::max (0, (int) std::ceil (from.x));
                 column < std::min ((int) std::ceil (to.x), width); ++column)
            {
                const auto y = hermite (from.y, to.y, startSlope, endSlope, ((float) column + 0.5f - from.x) / length);
                addSpan (column, juce::Range<float>::between (previousY.value_or (y), y));
                previousY = y;
            }
        }
    }

private:
    static float hermite (float from, float to, float startSlope, float endSlope, float t)
    {
        const auto t2 = t * t, t3 = t2 * t;
        return (2.0f * t3 - 3.0f * t2 + 1.0f) * from + (t3 - 2.0f * t2 + t) * startSlope + (3.0f * t2 - 2.0f * t3) * to
               + (t3 - t2) * endSlope;
    }

    /** A steep stretch leaves one unit for each pixel of its height, a flat one a unit in all. */
    void addSpan (int column, juce::Range<float> span)
    {
        // A short span grows to one pixel around its middle: 10.2 to 10.6 becomes 9.9 to 10.9,
        // which leaves 0.1 in row 9 and 0.9 in row 10.
        if (span.getLength() < 1.0f)
            span = juce::Range<float>::withStartAndLength ((span.getStart() + span.getEnd() - 1.0f) / 2.0f, 1.0f);

        const auto top = std::max (span.getStart(), 0.0f), bottom = std::min (span.getEnd(), (float) height);

        // Spans wholly above or below the image end here.
        if (! (top < bottom))
            return;

        for (auto row = (int) top; (float) row < bottom; ++row)
            cells[indexOf (column, row)] += std::min ((float) row + 1.0f, bottom) - std::max ((float) row, top);
    }

    size_t indexOf (int column, int row) const { return (size_t) row * (size_t) width + (size_t) column; }

    int width, height;
    std::vector<float> cells;
};

/** Not clamped to the plot, so that a song off the scale leaves no line along the edge. */
std::vector<juce::Point<float>> pixelsOf (const bands::Curve& curve, const StrandsRequest& request)
{
    const auto& axes = request.axes;
    std::vector<juce::Point<float>> points;

    for (size_t band = 0; band < curve.size(); ++band)
    {
        if (! axes.showsBand (band))
            continue;

        const auto y = (ToneAxes::topDb - curve[band]) / ToneAxes::spanDb * axes.area.getHeight();
        points.push_back (juce::Point (axes.xOf (axes.bandHz[band]), y) * request.scale + request.phase);
    }

    return points;
}

juce::PixelARGB pixelOf (float inLaneCover, float otherCover, const StrandsRequest& request)
{
    // PixelARGB holds premultiplied colour, so each channel is weighted by its cover. Covers of
    // 0.5 and 0.1 give an alpha of 153. The sum stays within 1 because the caller has already
    // reduced otherCover by what the lane hides.
    const auto mixed = [&] (juce::uint8 inLane, juce::uint8 other)
    { return (juce::uint8) juce::roundToInt (inLaneCover * inLane + otherCover * other); };

    const auto &inLane = request.inLaneColour, &other = request.otherColour;
    return { mixed (255, 255), mixed (inLane.getRed(), other.getRed()), mixed (inLane.getGreen(), other.getGreen()),
             mixed (inLane.getBlue(), other.getBlue()) };
}
} // namespace

juce::Image renderStrands (const HitStrands& database, const StrandsRequest& request,
                           const std::function<bool()>& isCancelled)
{
    constexpr float songsForFullCover = 55.0f, faintestSong = 0.02f, strongestSong = 0.08f, otherSong = 0.018f;

    const auto corner = request.axes.area.getBottomRight() * request.scale + request.phase;
    const auto width = std::max (1, (int) std::ceil (corner.x)), height = std::max (1, (int) std::ceil (corner.y));

    Ink inLane (width, height), other (width, height);
    auto songsInLane = 0;

    for (const auto& song : database.songs)
    {
        if (isCancelled())
            return {};

        const auto belongs = database.matchesLane (song, request.laneKey);
        songsInLane += belongs ? 1 : 0;
        (belongs ? inLane : other).addCurve (pixelsOf (song.bands, request));
    }

    // The more songs in the lane, the fainter each one: 1000 songs get 0.055 each, while 100 stay
    // at the upper limit of 0.08.
    const auto laneSong =
        juce::jlimit (faintestSong, strongestSong, songsForFullCover / (float) std::max (songsInLane, 1));
    // Ink counts layers of a faint line, and each layer covers a share of what still shows
    // through. Ten layers at 0.08 give 1 - 0.92^10, about 0.57, so the cover approaches 1 without
    // passing it.
    const auto coverOf = [] (float ink, float opacity)
    { return ink > 0.0f ? 1.0f - std::pow (1.0f - opacity, ink) : 0.0f; };

    // A software image keeps its pixels in ordinary memory, where a worker thread can write them.
    // The ARGB format is what permits the cast to PixelARGB below.
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    for (int row = 0; row < height && ! isCancelled(); ++row)
    {
        for (int column = 0; column < width; ++column)
        {
            const auto inLaneCover = coverOf (inLane.at (column, row), laneSong);
            const auto otherCover = coverOf (other.at (column, row), otherSong) * (1.0f - inLaneCover);
            *reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (column, row)) =
                pixelOf (inLaneCover, otherCover, request);
        }
    }

    // Cancelling may have left rows blank, so the unfinished image is not handed out.
    return isCancelled() ? juce::Image() : image;
}
