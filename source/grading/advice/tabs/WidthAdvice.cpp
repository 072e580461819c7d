/*
 * Judges the stereo image from the side-to-mid level, which is measured in dB but shown as a
 * percentage. The gauge is filled first, then the checks run from the most basic to the finest: a
 * mono track, cancelling channels, the width against the hits, and last a lean to one side.
 * Comparisons and suggested amounts stay in dB; only the gauge and the quoted widths are
 * converted.
 */
#include "grading/advice/tabs/Tabs.h"
#include "grading/WidthPercent.h"

namespace wording
{
namespace
{
juce::String percentText (float sideToMidDb)
{
    return juce::String (juce::roundToInt (widthPercent (sideToMidDb))) + "%";
}

void widthGauge (TabAdvice& advice, const Context& context, const WseStats& hits, float sideToMidDb)
{
    advice.valueText = percentText (sideToMidDb);
    advice.gaugeLabel = "stereo width";
    advice.metricKey = metricKeys::sideToMid;
    advice.widthPercent = true;

    // The text and the percent flag are already set, so the reading still shows when the lane has
    // no figures.
    if (! hits.valid)
        return;

    placeAmongHits (advice, context, hits, sideToMidDb);
    advice.gaugeMin = 0.0f;
    advice.gaugeMax = 100.0f;

    // Must come after placeAmongHits(), which builds the window in dB with a minimum half-width in
    // dB. All four numbers are converted together, as the scale now runs from 0 to 100 percent.
    for (auto* place : { &advice.value, &advice.bandLo, &advice.bandHi, &advice.marker })
        *place = widthPercent (*place);
}

// Only a note, because a single track has no spread to compare with the hits' stems.
void adviseOnMono (TabAdvice& advice, float typicalDb)
{
    say (advice, State::Note, "Mono vocal: one track, no stereo spread",
         "Hits carry doubles and stereo FX: add a double, or put AURALYX on your vocal bus");
    advice.detail = "Hit vocal stems include doubles, harmonies and stereo effects (" + plainDb (typicalDb)
                    + " side vs mid). A single mono track can't be compared with that - measure the vocal bus, or "
                      "widen with a double.";
}

// The excess is in dB: -14 against a typical -9 gives -5, which is narrower.
void adviseOnWrongWidth (TabAdvice& advice, const Context& context, float excessDb)
{
    if (excessDb < 0.0f)
        say (advice, State::Fix, "Narrower than the " + context.lane, "Add a double, a stereo delay or a wider reverb");
    else
        say (advice, State::Fix, "Wider than the " + context.lane,
             "Pull the doubles or widener back about " + wholeDb (excessDb) + ", and check it in mono");
}

void adviseOnLean (TabAdvice& advice, float balanceDb)
{
    // A positive balance means the right channel is the louder one.
    const juce::String side = balanceDb > 0.0f ? "right" : "left";
    say (advice, State::Fix, "Vocal leans " + side + " by " + wholeDb (balanceDb),
         "Center it: hit vocals sit dead center");
}

void adviseOnStereo (TabAdvice& advice, const Context& context, float typicalDb)
{
    const auto& broadband = context.verdict.widthBands[WidthBand::broadband];
    const auto& high = context.verdict.widthBands[WidthBand::high];

    // A lean is mentioned only when the width itself is in its window, so the tab gives one
    // instruction at a time. Both tests use the broadband figures; the band above 3 kHz appears in
    // the detail alone.
    if (! context.verdict.widthInWindow)
        adviseOnWrongWidth (advice, context, broadband.sideToMidDb - typicalDb);
    else if (broadband.leans())
        adviseOnLean (advice, broadband.balanceDb);
    else
        say (advice, State::WithTheHits, "Width sits with the " + context.lane);

    advice.detail = "Stereo width while singing: " + percentText (broadband.sideToMidDb) + " (" + context.lane + ": "
                    + percentText (typicalDb) + "), side " + plainDb (broadband.sideToMidDb)
                    + " under the mid. Above 3 kHz: " + percentText (high.sideToMidDb) + ".";
}
} // namespace

void adviseOnWidth (TabAdvice& advice, const Context& context)
{
    const auto& verdict = context.verdict;

    if (! verdict.widthValid)
        return say (advice, State::Listening, "Listening to the stereo image", playSomeSinging);

    const auto& hits = context.references.stats (metricKeys::sideToMid);
    widthGauge (advice, context, hits, verdict.widthBands[WidthBand::broadband].sideToMidDb);

    // Mono is ruled out first, so the phase and width advice below is given only to takes with a
    // stereo image.
    if (verdict.mono)
        adviseOnMono (advice, hits.median);
    else if (verdict.phaseProblem)
        say (advice, State::Fix, "Phase problem: left and right cancel in mono",
             "Check for a flipped double or a widener, then test in mono");
    else
        adviseOnStereo (advice, context, hits.median);
}
} // namespace wording
