/*
 * Turns a pointer position over the width display into a hover text, with a warning flag and an
 * anchor for some of them. pointerMoved() keeps the time under the pointer in hoverSeconds, which
 * historyHover() and ribbonTip() read later, so it has to run before hoverAt() for the text to
 * match the position. hoverAt() then tries the targets from the most specific to the broadest, and
 * the first hit wins. An empty Hover means there is nothing to say.
 */
#include "ui/displays/width/WidthDisplay.h"

void WidthDisplay::pointerMoved (juce::Point<float> position)
{
    const auto scale = chart().scale;
    // Time runs downwards, so the distance below the chart's top is subtracted: at 30 pixels a
    // second, 60 pixels down is 2 s before shownSeconds(). The lower bound avoids dividing by zero
    // when the chart has no height.
    hoverSeconds = shownSeconds() - (position.y - scale.chart.getY()) / std::max (scale.pixelsPerSecond(), 0.01f);
}

Hover WidthDisplay::hoverAt (juce::Point<float> position) const
{
    constexpr float nowLineReach = 7.0f, markerReach = 6.0f;
    const auto scale = chart().scale;

    if (! isRunning())
        return {};

    if (scale.goniometer.contains (position))
        return { { "Goniometer: the last 90 ms",
                   "A tall line is mono, a round cloud is wide - hit vocals fill the blue shape" } };

    // The margin keeps the now line reachable from slightly above, as it lies only 6 pixels below
    // the plot's top.
    if (! scale.plot.expanded (4.0f, 8.0f).contains (position))
        return {};

    if (std::abs (position.y - scale.chart.getY()) < nowLineReach)
        return nowHover();

    // The width is marked twice, mirrored about the centre, so the nearer marker counts.
    if (width
        && std::min (std::abs (position.x - scale.xOf (*width)), std::abs (position.x - scale.xOf (-*width)))
               < markerReach)
        return markerHover();

    return scale.chart.contains (position) ? historyHover (position) : Hover {};
}

juce::String WidthDisplay::hitsText() const
{
    return percentText (widthOfSideToMid (hits.low)) + " to " + percentText (widthOfSideToMid (hits.high));
}

// Both limits count as in range. Without judged hits, or in mono, no width is out of range.
bool WidthDisplay::isOutOfRange (float someWidth) const
{
    return hits.judged && ! mono
           && (someWidth < widthOfSideToMid (hits.low) || someWidth > widthOfSideToMid (hits.high));
}

// Reads width unchecked, so the caller must have made sure that it holds a value.
Hover WidthDisplay::markerHover() const
{
    juce::String detail = "Over the song while singing";

    if (hits.judged)
        detail << " - hits " << hitsText();

    return { { "Your width: " + percentText (*width), detail, isOutOfRange (*width) } };
}

Hover WidthDisplay::nowHover() const
{
    constexpr float centredBalance = 0.02f;

    if (! nowValid)
        return {};

    // The sign of the balance gives only the side: -0.25 reads "Leans left 25%".
    const auto lean = std::abs (now.balance);
    const auto detail = lean < centredBalance
                            ? juce::String ("Centred")
                            : (now.balance < 0.0f ? "Leans left " : "Leans right ") + percentText (lean);
    const auto scale = chart().scale;

    return { { "Right now: " + percentText (now.width) + " wide", detail,
               hits.judged && now.width > widthOfSideToMid (hits.high) },
             juce::Point (scale.xOf (now.width + now.balance), scale.chart.getY()) };
}

lane::Tip WidthDisplay::ribbonTip (const WidthHistory::Point& point) const
{
    const auto title = percentText (point.width) + " wide, " + agoText (hoverSeconds);

    if (! isOutOfRange (point.width))
        return { title,
                 std::isnan (point.highsWidth) ? juce::String() : "Above 3 kHz: " + percentText (point.highsWidth) };

    // Being out of range leaves two cases, so whatever is not above the upper limit is below the
    // lower one. A width of 0.9 against a limit of 0.7 is 20 points wider.
    if (const auto excess = point.width - widthOfSideToMid (hits.high); excess > 0.0f)
        return { title, percentNumber (excess) + " points wider than the hits", true };

    return { title, percentNumber (widthOfSideToMid (hits.low) - point.width) + " points narrower than the hits",
             true };
}

Hover WidthDisplay::historyHover (juce::Point<float> position) const
{
    constexpr float reach = 4.0f;

    const auto scale = chart().scale;
    const auto widest = widthOfSideToMid (hits.high);

    if (const auto* point = history.pointAt (hoverSeconds))
    {
        // The tip sits at the time of the point found, not at the pointer's.
        const auto y = scale.yOf (shownSeconds() - point->seconds);
        const auto ribbon = scale.strip (point->balance - point->width, point->balance + point->width);

        // With y replaced by the point's own, the pointer only has to match across: width 0.6 and
        // balance 0.1 span -0.5 to 0.7, plus the reach.
        if (ribbon.expanded (reach, 0.0f).contains (position.withY (y)))
            return { ribbonTip (*point), juce::Point (ribbon.getRight(), y) };
    }

    if (hits.judged && scale.strip (-widest, widest).contains (position))
        return { { "Where hit vocals sit: " + hitsText() + " wide", "Your shape's edges belong inside the lines" } };

    return {};
}
