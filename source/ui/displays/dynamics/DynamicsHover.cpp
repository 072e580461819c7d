/*
 * Works out what lies under the pointer and describes it. pointerMoved stores the time and the
 * target, hoverAt turns them into a tip and a mark, and paintHoverBand highlights the line that
 * was hit. The target can outlive the data it was found in, so hoverAt asks for the geometry and
 * the history point again before using them.
 */
#include "ui/displays/common/History.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/dynamics/DynamicsDisplay.h"

void DynamicsDisplay::pointerMoved (juce::Point<float> position)
{
    // Must be set before targetAt, which looks up the history point at this time.
    hoverSeconds = times().secondsAt (position.x);
    target = targetAt (position);
}

DynamicsDisplay::Target DynamicsDisplay::targetAt (juce::Point<float> position) const
{
    // Pixels to either side of a line that still count as on it, which makes thin lines easier to
    // hit.
    constexpr float peaksLineReach = 7.0f, bodyLineReach = 6.0f, peakReach = 4.0f;
    const auto geometry = bandGeometry();

    // The lines are tested before the points and the band, since they cross both and would
    // otherwise be hard to reach. Where both lines are close, the peaks line wins.
    if (geometry && std::abs (position.y - geometry->peaksY) < peaksLineReach)
        return Target::peaksLine;

    if (geometry && std::abs (position.y - geometry->bodyY) < bodyLineReach)
        return Target::bodyLine;

    if (const auto point = history::pointAt (points, hoverSeconds))
    {
        // Heights grow downwards, so this takes in everything from the body's level to the bottom.
        // What is left above it, up to 4 pixels over the peak, belongs to the peak.
        if (position.y >= levels().yOf (points[*point].rmsDb))
            return Target::pointBody;

        if (position.y >= levels().yOf (points[*point].peakDb) - peakReach)
            return Target::pointPeak;
    }

    // The band comes last, so it answers only where the vocal's own outline does not reach.
    if (geometry && hitCrest.valid && geometry->bandTop <= position.y && position.y <= geometry->bandBottom)
        return Target::hitBand;

    return Target::nothing;
}

Hover DynamicsDisplay::hoverAt (juce::Point<float> position) const
{
    if (! hasHistory())
        return {};

    if (target == Target::pointPeak || target == Target::pointBody)
        return pointHover();

    const auto geometry = bandGeometry();

    if (geometry && target == Target::peaksLine)
        return { peaksTip (*geometry), position.withY (geometry->peaksY) };

    if (geometry && target == Target::bodyLine)
        return { { "Your body (RMS): " + plot::oneDecimal (bodyDb) + " dBFS",
                   "Your level while singing, over the whole song" },
                 position.withY (geometry->bodyY) };

    // This tip has no mark, as the band is an area and not a single spot.
    if (geometry && target == Target::hitBand && hitCrest.valid)
        return { { "Where hit vocals peak: " + plot::oneDecimal (hitCrest.low) + " to "
                       + plot::oneDecimal (hitCrest.high) + " dB",
                   "Over their own body - your peaks line should land in here" } };

    return {};
}

lane::Tip DynamicsDisplay::peaksTip (const BandGeometry& geometry) const
{
    // The third value marks the tip as an alert. Without a valid hit range the detail stays empty,
    // as there is nothing to compare with.
    lane::Tip tip { "Your peaks: " + plot::oneDecimal (crestDb) + " dB over your body", {}, ! geometry.peaksInRange };

    if (! hitCrest.valid)
        return tip;

    // The distance is to the nearer edge of the range: a crest of 9.0 against a low edge of 10.5
    // reads as 1.5 dB more compressed.
    if (crestDb < hitCrest.low)
        tip.detail = plot::oneDecimal (hitCrest.low - crestDb) + " dB more compressed than the hits";
    else if (crestDb > hitCrest.high)
        tip.detail = plot::oneDecimal (crestDb - hitCrest.high) + " dB more dynamic than the hits";
    else
        tip.detail = "Where hit vocals peak - the number that's graded";

    return tip;
}

Hover DynamicsDisplay::pointHover() const
{
    const auto index = history::pointAt (points, hoverSeconds);

    // The sum is finite only if both levels are, so a point with either one missing gives no tip.
    if (! index || ! times().shows (hoverSeconds) || ! std::isfinite (points[*index].rmsDb + points[*index].peakDb))
        return {};

    const auto& point = points[*index];
    const auto onPeak = target == Target::pointPeak;
    const auto levelDb = onPeak ? point.peakDb : point.rmsDb;
    auto detail = agoText (hoverSeconds);

    if (! point.active)
        detail << "  -  not singing";
    else if (onPeak)
        detail << "  -  " << plot::oneDecimal (point.peakDb - smoothedBodyDb (*index)) << " dB over the body there";

    // The mark takes its x from the pointer's time and its y from the point's level, so it moves
    // smoothly along while its height goes from point to point.
    return { { (onPeak ? "Peak " : "Body (RMS) ") + plot::oneDecimal (levelDb) + " dBFS", detail },
             juce::Point (times().xOf (hoverSeconds), levels().yOf (levelDb)) };
}

void DynamicsDisplay::paintHoverBand (juce::Graphics& g) const
{
    if (target != Target::peaksLine && target != Target::bodyLine)
        return;

    // Follows the mark of the current hover, so nothing is highlighted when hoverAt found no tip.
    if (const auto hover = getHover(); hover.mark)
    {
        g.setColour (alertOr (Role::marker, hover.tip.alert).withAlpha (0.22f));
        g.fillRect (area().withY (hover.mark->y - 4.0f).withHeight (8.0f));
    }
}
