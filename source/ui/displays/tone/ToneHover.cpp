/*
 * Finds what lies under the pointer on the tone plot and words the tip for it. `targetAt` picks a
 * curve or the hit range, and `hoverAt` turns the stored `target` into a text and, for a curve, a
 * mark on it. Both read the curves through `ToneAxes::valueAt`, so the figure in the tip belongs
 * to the height that was tested. `youTip` and `overlayTip` word the two tips that compare the
 * singer with something else.
 */
#include "analysis/LaneAudioProcessor.h"
#include "grading/NumberText.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/tone/LaneDisplay.h"

namespace
{
juce::String atFrequency (float hz)
{
    if (hz < 1000.0f)
        return " at " + numbers::whole (hz) + " Hz";

    // Two decimals below 10 kHz and one from there on, which keeps three significant digits.
    return " at " + numbers::fixed (hz / 1000.0f, hz < 10000.0f ? 2 : 1) + " kHz";
}

juce::String levelAt (float levelDb, float hz)
{
    return lane::signedDb (levelDb, 1) + atFrequency (hz);
}

juce::String percentWithin (float sigmas)
{
    // The shares of a normal distribution within one, two and three standard deviations. The
    // limits lie halfway between, so no exact float comparison is needed.
    return sigmas < 1.5f ? "68" : (sigmas < 2.5f ? "95" : "99");
}
} // namespace

LaneDisplay::Target LaneDisplay::targetAt (juce::Point<float> position) const
{
    constexpr float youReach = 8.0f, overlayReach = 7.0f, lineReach = 6.0f, faintestNow = 0.2f;

    if (! hasCurves())
        return Target::nothing;

    const auto plotAxes = axes();
    // The curve's height at the pointer's x. Nearness is therefore measured straight up and down,
    // not to the closest point of the curve.
    const auto yOf = [&] (const bands::Curve& curve)
    { return plotAxes.yOf (plotAxes.valueAt (curve, plotAxes.hzAt (position.x))); };
    const auto isNear = [&] (const bands::Curve& curve, float reach)
    { return std::abs (position.y - yOf (curve)) < reach; };

    // The order of these tests settles overlaps: the singer's own curve wins over the artist's,
    // then come the fast curve and the typical hit, and last the range, which would otherwise
    // swallow the lines inside it.
    if (isNear (voice.you, youReach))
        return Target::you;

    if (overlayCurve.isLabelled() && isNear (overlayCurve.curve, overlayReach))
        return Target::overlay;

    // An opacity above 0.2 means a gate above -24 dB. The test uses the lowered curve, which is
    // where the line is seen.
    if (voice.nowOpacity() > faintestNow && isNear (voice.shownNow(), lineReach))
        return Target::now;

    if (isNear (corridor.middle, lineReach))
        return Target::typicalHit;

    // y grows downwards, so the corridor's top has the smaller y.
    return yOf (corridor.top) <= position.y && position.y <= yOf (corridor.bottom) ? Target::hitRange : Target::nothing;
}

Hover LaneDisplay::hoverAt (juce::Point<float> position) const
{
    if (! hasCurves())
        return {};

    const auto plotAxes = axes();
    const auto hz = plotAxes.hzAt (position.x);
    const auto valueOf = [&] (const bands::Curve& curve) { return plotAxes.valueAt (curve, hz); };
    // The x comes from the clamped frequency, so the mark stays within the plot's width even when
    // the pointer is beside it.
    const auto markOn = [&] (const bands::Curve& curve)
    { return juce::Point (plotAxes.xOf (hz), plotAxes.yOf (valueOf (curve))); };

    switch (target)
    {
        case Target::you: return { youTip (hz), markOn (voice.you) };

        case Target::now:
            return { { "Right now: " + levelAt (valueOf (voice.shownNow()), hz),
                       "The last third of a second, as you sing" },
                     markOn (voice.shownNow()) };

        case Target::typicalHit:
            return { { "Typical hit: " + levelAt (valueOf (corridor.middle), hz),
                       "The middle of " + juce::String (processor.currentLane()->n) + " hit vocals" },
                     markOn (corridor.middle) };

        // The range is an area and not a line, so it gets no mark.
        case Target::hitRange:
            return { { "Hit range" + atFrequency (hz) + ": "
                           + lane::signedDbRange (valueOf (corridor.bottom), valueOf (corridor.top), 1),
                       "Where " + percentWithin (getTolerance()) + "% of hit vocals sit (RANGE)" } };

        case Target::overlay:
            // The overlay may have faded out and dropped its artist after the target was picked,
            // and `overlayTip` reads the artist without a check.
            return overlayCurve.artist != nullptr ? Hover { overlayTip (hz), markOn (overlayCurve.curve) } : Hover {};

        case Target::nothing: break;
    }

    return {};
}

lane::Tip LaneDisplay::youTip (float hz) const
{
    const auto valueOf = [hz, plotAxes = axes()] (const bands::Curve& curve) { return plotAxes.valueAt (curve, hz); };
    const auto youDb = valueOf (voice.you);
    const auto title = "You: " + levelAt (youDb, hz);

    // A level exactly on an edge counts as inside. With the top at -4 dB, a voice at -2.5 dB is
    // 1.5 dB over.
    if (const auto overDb = youDb - valueOf (corridor.top); overDb > 0.0f)
        return { title, plot::oneDecimal (overDb) + " dB over the hit range", true };

    if (const auto underDb = valueOf (corridor.bottom) - youDb; underDb > 0.0f)
        return { title, plot::oneDecimal (underDb) + " dB under the hit range", true };

    // Inside the range the distance is to the middle and has no sign, because either side is fine.
    return { title, plot::oneDecimal (std::abs (youDb - valueOf (corridor.middle)))
                        + " dB from the typical hit - with the hits" };
}

lane::Tip LaneDisplay::overlayTip (float hz) const
{
    const auto artistDb = axes().valueAt (overlayCurve.curve, hz);
    // Positive when the singer is louder. The sign only picks the word below, and the number is
    // shown without it.
    const auto differenceDb = axes().valueAt (voice.you, hz) - artistDb;
    const auto numberOnes = overlayCurve.isNumberOnes();

    return { (numberOnes ? "#1 hits: " : overlayCurve.artist->name + "'s hits: ") + levelAt (artistDb, hz),
             "You're " + plot::oneDecimal (std::abs (differenceDb)) + " dB " + (differenceDb >= 0.0f ? "over" : "under")
                 + " them  -  the middle of " + juce::String (overlayCurve.artist->songs) + " "
                 + (numberOnes ? "#1s" : overlayCurve.songsWord()) + ", not graded" };
}
