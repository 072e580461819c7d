/*
 * Draws one frame of the loudness plot and answers what lies under the pointer. The constructor
 * turns the series into segments between consecutive frames, each with a level and an opacity at
 * both ends, and the paint methods reuse them. Lines and the hit band are grouped by rounded
 * opacity through FadedLines, while the vocal's fill is split into stretches that a single
 * two-colour gradient can cover. For hovering, targetAt picks an element at a moment and height,
 * and hoverOf later builds its tip from that choice.
 */
#include "ui/displays/level/LevelPlot.h"

#include "grading/Statistics.h"
#include "ui/displays/common/History.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/level/FadedLines.h"

#include <ranges>
#include <span>

namespace
{
using Segment = LevelPlot::Segment;

// Makes the transform that Segment::line applies to levels. An offset of zero draws the line where
// it was measured.
auto raisedBy (float offsetDb)
{
    return [offsetDb] (float levelDb) { return levelDb + offsetDb; };
}

template <typename Transform>
FadedLines linesOf (const std::vector<Segment>& segments, const LevelAxis& levels, Transform transform)
{
    FadedLines lines;

    for (const auto& segment : segments)
        lines.add (segment.visibility(), segment.line (levels, transform));

    return lines;
}

/** Where the stretch that starts at `first` ends: it is solid throughout, or fades in one direction only. */
size_t endOfStretch (const std::vector<Segment>& segments, size_t first)
{
    const auto isSolid = [&] (size_t i) { return segments[i].visibility() >= 1.0f; };
    const auto change = [&] (size_t i) { return segments[i].toAlpha - segments[i].fromAlpha; };

    // A gradient has just two end colours, so opacity may not rise and then fall within a stretch.
    // Alphas of 0.2, 0.6 and 0.3 change by 0.4 and then -0.3; the product is negative, so a new
    // stretch begins.
    auto direction = change (first);
    auto end = first + 1;

    for (; end < segments.size(); ++end)
    {
        if (! segments[end].followsPrevious || isSolid (end) != isSolid (first) || change (end) * direction < 0.0f)
            break;

        // The running sum keeps the sign. A flat start leaves it at zero, so the first real change
        // sets the direction.
        direction += change (end);
    }

    return end;
}

/** Where the stretch of joined segments of one level that starts at `first` ends. */
size_t endOfLevel (const std::vector<Segment>& segments, size_t first)
{
    // Compares rounded levels, not exact opacities: 0.60 and 0.62 both round to level 4 of 7,
    // while 0.70 gives level 5 and ends the stretch.
    const auto level = FadedLines::levelOf (segments[first].visibility());
    auto end = first + 1;

    while (end < segments.size() && segments[end].followsPrevious
           && FadedLines::levelOf (segments[end].visibility()) == level)
        ++end;

    return end;
}

/** The hit band over a stretch, as one outline: along the top and back along the bottom. It covers the same pixels as
    a quadrilateral for each segment would, and fills many times faster. */
void outlineBand (juce::Path& path, std::span<const Segment> stretch, const LevelAxis& levels, const HitRange& hits)
{
    const auto top = [&] (const Segment& segment) { return segment.line (levels, raisedBy (hits.high)); };
    const auto bottom = [&] (const Segment& segment) { return segment.line (levels, raisedBy (hits.low)); };

    path.startNewSubPath (top (stretch.front()).getStart());

    // Both ends of each segment are needed, because neighbours can disagree at their shared frame.
    // When that frame is invisible, the segment before it keeps its own earlier level and the one
    // after takes the later level.
    for (const auto& segment : stretch)
    {
        path.lineTo (top (segment).getStart());
        path.lineTo (top (segment).getEnd());
    }

    // Going backwards, each segment is entered by its end, so the outline does not cross itself
    // between top and bottom.
    for (const auto& segment : std::views::reverse (stretch))
    {
        path.lineTo (bottom (segment).getEnd());
        path.lineTo (bottom (segment).getStart());
    }

    path.closeSubPath();
}

lane::Tip vocalTip (const LevelPlot& plot, size_t index, const juce::String& when)
{
    const auto& point = plot.series.points[index];
    const auto vocalLufs = plot.series.vocalLine[index];
    lane::Tip tip { "Your vocal: " + plot::oneDecimal (vocalLufs) + " LUFS", when };

    if (! point.loud)
    {
        tip.detail << "  -  not singing";
    }
    else if (point.hasBeat && plot.hits.valid)
    {
        // With hits from -2 to 3, a vocal at -20 over a beat at -15 gives -5: an alert, and
        // quieter than the hits.
        const auto againstBeatDb = vocalLufs - plot.series.beatLine[index];
        // Inside the range this text is meaningless, and it is used only when the alert is set.
        const auto* outside = againstBeatDb < plot.hits.low ? ", quieter than the hits" : ", louder than the hits";

        tip.alert = ! plot.hits.contains (againstBeatDb);
        tip.detail << "  -  " << againstBeatText (againstBeatDb) << (tip.alert ? outside : ", with the hits");
    }

    return tip;
}
} // namespace

// Keeps a reference to the series, which must outlive the plot unchanged. The segments are found
// in the body because they need series and times to be set. The band and the beat line share their
// alphas, so they fade together.
LevelPlot::LevelPlot (const LevelSeries& seriesToDraw, juce::Rectangle<float> plotArea, TimeAxis timeAxis,
                      LevelAxis levelAxis, HitRange hitsVsBeat)
    : series (seriesToDraw),
      area (plotArea),
      times (timeAxis),
      levels (levelAxis),
      hits (hitsVsBeat)
{
    vocalSegments = segmentsOf (series.vocalLine, series.vocalAlpha);
    bandSegments = segmentsOf (series.beatBand, series.beatAlpha);
    beatSegments = segmentsOf (series.beatLine, series.beatAlpha);
}

std::vector<Segment> LevelPlot::segmentsOf (const std::vector<float>& levelsDb, const std::vector<float>& alphas) const
{
    const auto& points = series.points;
    const auto xOf = [&] (size_t i) { return times.xOf (history::secondsOf (points[i].frameIndex)); };

    std::vector<Segment> segments;
    auto follows = false;

    // Starting at one makes an empty or single-point series yield no segments.
    for (size_t to = 1; to < points.size(); ++to)
    {
        const auto from = to - 1;
        // A gap in the frame numbers leaves a hole, not a bridge: frames 7, 8, 10 and 11 give
        // segments 7 to 8 and 10 to 11, the second not marked as following.
        const auto drawn = points[to].frameIndex - points[from].frameIndex == 1 && alphas[from] + alphas[to] > 0.0f;

        if (drawn)
            segments.push_back ({ xOf (from), xOf (to), levelsDb[alphas[from] > 0.0f ? from : to],
                                  levelsDb[alphas[to] > 0.0f ? to : from], alphas[from], alphas[to], follows });

        follows = drawn;
    }

    return segments;
}

juce::String againstBeatText (float vocalMinusBeatDb)
{
    // Exactly level counts as over the beat.
    return plot::oneDecimal (std::abs (vocalMinusBeatDb))
           + (vocalMinusBeatDb >= 0.0f ? " dB over the beat" : " dB under the beat");
}

// Fills the area between the vocal and the plot's bottom, one shape for each stretch from
// endOfStretch.
void LevelPlot::paintVocalFill (juce::Graphics& g) const
{
    // Each stretch overlaps its neighbours a little, so that no seam shows between them.
    constexpr float overlap = 0.5f;

    const auto fillOf = [] (float alpha) { return overBackground (colour (Role::lightGrey).withAlpha (0.1f * alpha)); };
    const auto& segments = vocalSegments;

    for (size_t first = 0, end = 0; first < segments.size(); first = end)
    {
        end = endOfStretch (segments, first);
        const auto &left = segments[first], &right = segments[end - 1];

        juce::Path shape;
        shape.startNewSubPath (left.fromX - overlap, area.getBottom());
        shape.lineTo (left.fromX - overlap, levels.yOf (left.fromDb));

        // The end points suffice here. Neighbours differ only at an invisible frame, where the
        // opacity turns from falling to rising and the stretch has already ended.
        for (auto i = first; i < end; ++i)
            shape.lineTo (segments[i].toX, levels.yOf (segments[i].toDb));

        shape.lineTo (right.toX + overlap, levels.yOf (right.toDb));
        shape.lineTo (right.toX + overlap, area.getBottom());
        shape.closeSubPath();

        // A stretch is solid throughout or not at all, so its first segment settles which fill it
        // needs.
        if (left.visibility() >= 1.0f)
            g.setColour (fillOf (1.0f));
        else
            g.setGradientFill (juce::ColourGradient::horizontal (fillOf (left.fromAlpha), left.fromX,
                                                                 fillOf (right.toAlpha), right.toX));

        g.fillPath (shape);
    }
}

void LevelPlot::paintHitBand (juce::Graphics& g) const
{
    if (! hits.valid)
        return;

    const auto& segments = bandSegments;
    FadedLines band;

    // Separate stretches of one level land in the same path, so the band takes at most seven fills
    // however often it breaks up.
    for (size_t first = 0, end = 0; first < segments.size(); first = end)
    {
        end = endOfLevel (segments, first);
        outlineBand (band.pathFor (segments[first].visibility()), { segments.data() + first, end - first }, levels,
                     hits);
    }

    band.forEachLevel (
        [&] (const juce::Path& path, float visibility)
        {
            g.setColour (colour (Role::accent).withAlpha (0.26f * visibility));
            g.fillPath (path);
        });
}

void LevelPlot::paintBeatLines (juce::Graphics& g, std::optional<float> artistVsBeatDb) const
{
    if (hits.valid)
    {
        // The hits' median and the artist's line are offsets on the band's base, not on the beat
        // line itself. Without a valid hit range neither is drawn, but the beat below still is.
        const auto& base = bandSegments;
        linesOf (base, levels, raisedBy (hits.median)).stroke (g, colour (Role::secondAccent).withAlpha (0.7f), 1.0f);

        if (artistVsBeatDb)
            linesOf (base, levels, raisedBy (*artistVsBeatDb)).stroke (g, plot::overlayInk(), 1.6f);
    }

    linesOf (beatSegments, levels, raisedBy (0.0f)).stroke (g, colour (Role::dimText).withAlpha (0.85f), 1.0f);
}

void LevelPlot::paintVocalLine (juce::Graphics& g, float strength) const
{
    constexpr float faintestGlow = 0.4f;

    const auto drawLevel = [&] (const juce::Path& path, float visibility)
    {
        const auto tint = colour (Role::marker).withAlpha (visibility * strength);

        // The faintest levels get no glow: level 3 of 7 is 0.43 and has one, level 2 is 0.29 and
        // has none. The glow is stroked first so that the line lies on top.
        if (visibility > faintestGlow)
            plot::strokeCurve (g, path, tint.withMultipliedAlpha (0.16f), 5.0f);

        plot::strokeCurve (g, path, tint.withMultipliedAlpha (0.97f), 1.0f + 0.6f * visibility);
    };

    linesOf (vocalSegments, levels, raisedBy (0.0f)).forEachLevel (drawLevel);
}

void LevelPlot::paintPreview (juce::Graphics& g, const PreviewFade& preview) const
{
    constexpr size_t fewestPoints = 5;
    constexpr float keptSpread = 0.35f;

    // Only fully opaque points count towards the median, so passages that are fading do not pull
    // it. With fewer than five there is no preview.
    std::vector<float> solidLufs;

    for (size_t i = 0; i < series.points.size(); ++i)
        if (series.vocalAlpha[i] >= 1.0f)
            solidLufs.push_back (series.vocalLine[i]);

    const auto& segments = vocalSegments;

    if (solidLufs.size() < fewestPoints || segments.empty())
        return;

    // Keeps 35 percent of the distance from the median. With a median of -20, a peak at -10 is
    // drawn at -16.5 and a dip at -24 at -21.4.
    const auto ridden = [medianLufs = statistics::percentileAt (solidLufs, 0.5)] (float lufs)
    { return medianLufs + (lufs - medianLufs) * keptSpread; };

    const auto light = PreviewFade::lineColour();
    const auto lines = linesOf (segments, levels, ridden);
    lines.stroke (g, colour (Role::marker).withAlpha (0.22f * preview.amount), 6.0f);
    lines.stroke (g, light.withAlpha (preview.amount), 2.2f);

    // The tag sits above the line's newest end, held inside the plot's right edge, and is dropped
    // once that end has left the plot on the left.
    if (const auto last = segments.back().line (levels, ridden); preview.isLabelled() && last.getEndX() > area.getX())
        plot::paintTag (g, "WITH Halvenn",
                        { std::min (area.getRight() - 6.0f, last.getEndX()) - 8.0f, last.getStartY() - 26.0f }, light);
}

// The order sets the priority: the vocal wins where it crosses the beat, and both lines win over
// the band they may lie in. The reach is measured only vertically, at the point found for that
// moment.
LevelPlot::Target LevelPlot::targetAt (double seconds, float y) const
{
    constexpr float faintestTarget = 0.5f, vocalReach = 8.0f, beatReach = 6.0f;

    const auto point = history::pointAt (series.points, seconds);

    if (! point)
        return Target::nothing;

    const auto i = *point;

    if (series.vocalAlpha[i] >= faintestTarget && std::abs (y - levels.yOf (series.vocalLine[i])) <= vocalReach)
        return Target::vocalLine;

    // The band shares the beat's opacity, so this rules out both.
    if (series.beatAlpha[i] < faintestTarget)
        return Target::nothing;

    if (std::abs (y - levels.yOf (series.beatLine[i])) <= beatReach)
        return Target::beatLine;

    if (hits.valid && levels.yOf (series.beatBand[i] + hits.high) <= y
        && y <= levels.yOf (series.beatBand[i] + hits.low))
        return Target::hitBand;

    return Target::nothing;
}

Hover LevelPlot::hoverOf (Target target, double seconds) const
{
    const auto point = history::pointAt (series.points, seconds);

    // The target may date from an earlier frame, so the moment is checked again and gives no tip
    // once it has scrolled out of view.
    if (! point || ! times.shows (seconds))
        return {};

    const auto when = lane::agoText (times.shownSeconds - seconds);
    const auto markOn = [&] (const std::vector<float>& line)
    { return juce::Point (times.xOf (seconds), levels.yOf (line[*point])); };

    switch (target)
    {
        case Target::vocalLine: return { vocalTip (*this, *point, when), markOn (series.vocalLine) };

        case Target::beatLine:
            return { { "The beat: " + plot::oneDecimal (series.beatLine[*point]) + " LUFS",
                       when + "  -  on the sidechain" },
                     markOn (series.beatLine) };

        // The band is a range, not a line, so its tip has no mark.
        case Target::hitBand:
            return { { "Where hit vocals sit: " + lane::signedDbRange (hits.low, hits.high, 1),
                       "Against their beat - your line belongs in here" } };

        case Target::nothing: break;
    }

    return {};
}
