/*
 * Advises on loudness, by the best comparison that was measured. With a valid beat reading the
 * vocal is judged against the beat: first its overall level, then, if that is in the window, the
 * octave band that the beat masks worst. Without one, the advice falls back on how much the
 * vocal's own level moves. Every path fills the gauge before or along with its sentences, since
 * some sentences quote the gauge's numbers.
 */
#include "grading/advice/MaskingBandText.h"
#include "grading/advice/Promotion.h"
#include "grading/advice/tabs/Tabs.h"

#include <algorithm>

namespace wording
{
namespace
{
constexpr GaugeScale vsBeatScale { metricKeys::levelVsBeat, "vocal vs beat", -12.0f, 12.0f, true };
constexpr GaugeScale movementScale { metricKeys::movement, "level movement", 0.0f, 16.0f };

constexpr float maskingGaugeMarginDb = 6.0f;
constexpr float smallestDipDb = 1.0f;

// The range test keeps a band such as -1 from being cast to an unsigned index later, where it
// would point far outside the tables.
bool hasMaskedBand (const LaneVerdict& verdict)
{
    return verdict.maskingValid && juce::isPositiveAndBelow (verdict.worstBand, bands::numMaskingOctaves)
           && (verdict.maskingProblem || verdict.maskingMild);
}

/** The hits' figures are relative to a vocal's own balance, so they move to where this vocal sits. */
void maskingGauge (TabAdvice& advice, const Context& context, std::size_t band)
{
    const auto* metricKey = metricKeys::relativeMasking[band];
    const auto referenceDb = context.verdict.bandReferenceDb;

    // With a reference of 2 dB, a window of -6 to 2 and a median of -2 are shown as -4 to 4 and 0.
    // The value itself is not moved. The same shift goes to artistOffset, so an artist's figure
    // lands on the same scale as the hits.
    placeAmongHits (advice, context, context.references.stats (metricKey), context.verdict.bandRelDb[band]);
    advice.bandLo += referenceDb;
    advice.bandHi += referenceDb;
    advice.marker += referenceDb;
    // Needs the shifted window. For a window of -4 to 4 and a value of -7, the scale runs from -13
    // to 10, so a deeply buried band stays visible.
    advice.gaugeMin = std::min (advice.bandLo, advice.value) - maskingGaugeMarginDb;
    advice.gaugeMax = advice.bandHi + maskingGaugeMarginDb;
    advice.valueText = signedDb (advice.value);
    advice.gaugeLabel = juce::String ("vocal vs beat at ") + maskingBandTexts[band].centre;
    advice.metricKey = metricKey;
    advice.artistOffset = referenceDb;
}

void adviseOnMaskedBand (TabAdvice& advice, const Context& context)
{
    const auto& verdict = context.verdict;
    const auto band = (std::size_t) verdict.worstBand;
    const auto& text = maskingBandTexts[band];

    maskingGauge (advice, context, band);

    // Measured from the median, not from the window's edge: a marker of 0 and a value of -7 give 7
    // dB. The floor of 1 dB keeps the advice from asking for no dip, or a negative one, when the
    // value is at or above the marker.
    const auto dip = wholeDb (std::max (advice.marker - advice.value, smallestDipDb)) + " around " + text.centre;

    if (verdict.maskingProblem)
        say (advice, State::Fix, juce::String ("The beat covers your vocal at ") + text.range,
             "Dip the beat about " + dip + ", or lift your vocal's " + text.part + " there");
    else
        say (advice, State::Note, "Close to the " + context.lane + " - the beat crowds " + text.range,
             "Optional: dip the beat about " + dip);

    advice.detail = "Level against the beat is fine (" + signedDb (verdict.vocalVsBeatDb) + "). At " + text.range
                    + " the vocal sits " + signedDb (advice.value) + " against the beat; at your vocal's level, "
                    + context.lane + " keep it " + signedDb (advice.bandLo) + " to " + signedDb (advice.bandHi)
                    + ". The words live between 1 and 4 kHz.";
}

// The excess is the vocal's level minus the typical one: 5 dB against a typical 1 dB is 4 dB hot,
// and the advice is to pull down by those same 4 dB.
void adviseOnWrongLevel (TabAdvice& advice, float excessDb)
{
    const auto amount = wholeDb (excessDb);

    if (excessDb > 0.0f)
        say (advice, State::Fix, "Vocal " + amount + " hot against the beat", "Pull the vocal down about " + amount);
    else
        say (advice, State::Fix, "Vocal " + amount + " buried under the beat", "Bring the vocal up about " + amount);

    setPromoLine (advice, "Rides your vocal against the beat automatically");
}

void adviseOnLevelAgainstBeat (TabAdvice& advice, const Context& context)
{
    const auto& verdict = context.verdict;

    // A band is discussed only when the overall level is in its window, because the detail of that
    // branch says that the level is fine. It draws its own gauge, so it returns before the
    // broadband one is filled.
    if (verdict.vsBeatInWindow && hasMaskedBand (verdict))
        return adviseOnMaskedBand (advice, context);

    gauge (advice, context, vsBeatScale, verdict.vocalVsBeatDb);
    // Set after gauge(), which would otherwise overwrite it with the lane's median.
    advice.marker = context.references.vocalLevel->median;

    const auto& hits = context.references.stats (metricKeys::levelVsBeat);
    const auto typicalDb = hits.valid ? hits.median : advice.marker;

    advice.detail = "Vocal minus beat while singing, K-weighted: " + signedDb (verdict.vocalVsBeatDb) + ". "
                    + withUpperInitial (context.lane) + " sit " + signedDb (typicalDb)
                    + " (the 3,054-hit loudness study).";

    // Keeps the detail written above, which names both the measured and the typical level.
    if (! verdict.vsBeatInWindow)
        return adviseOnWrongLevel (advice, verdict.vocalVsBeatDb - typicalDb);

    say (advice, State::WithTheHits, "Vocal sits with the " + context.lane + " in the beat");

    // The sentence about every band is used only when masking was measured; otherwise the loudness
    // detail stays.
    if (verdict.maskingValid)
        advice.detail = "Level against the beat and every vocal band sit where " + context.lane + " keep them ("
                        + signedDb (verdict.vocalVsBeatDb) + " overall).";
}

void adviseOnEvenLevel (TabAdvice& advice, const Context& context)
{
    if (context.sidechainExpected)
        say (advice, State::WithTheHits, "Level stays even like the " + context.lane);
    else
        say (advice, State::Note, "Even level - loudness needs the beat",
             "Send the beat to the sidechain to check how loud the vocal sits");
}

void adviseOnMovement (TabAdvice& advice, const Context& context)
{
    const auto& verdict = context.verdict;
    const auto typicalDb = context.references.stats (metricKeys::movement).median;

    gauge (advice, context, movementScale, verdict.movementDb);
    advice.detail = "How much the 1 s loudness moves while singing (10th to 90th percentile): "
                    + plainDb (verdict.movementDb) + ".";

    // With no known window there is nothing to call uneven, so this counts as an even level.
    if (! verdict.movementWindowKnown || verdict.movementInWindow)
        return adviseOnEvenLevel (advice, context);

    // Outside the window, moving less than the hits is only a note; moving more is a fix.
    if (verdict.movementDb <= typicalDb)
        return say (advice, State::Note, "Very even level", "Fine - let the chorus lift if it feels flat");

    // The headline gives the whole movement, not the excess: 12 dB measured against a typical 7
    // reads as jumps of 12 dB, and the action names 7 as the goal.
    say (advice, State::Fix, "Level jumps " + wholeDb (verdict.movementDb) + " between phrases",
         "Ride it or compress: " + context.lane + " move about " + wholeDb (typicalDb));
    setPromoLine (advice, "Evens out these jumps automatically");
}
} // namespace

void adviseOnLevel (TabAdvice& advice, const Context& context)
{
    if (! context.verdict.levelValid)
        say (advice, State::Listening, "Listening to the level", playSomeSinging);
    else if (context.verdict.vsBeatValid)
        adviseOnLevelAgainstBeat (advice, context);
    else if (context.verdict.movementValid)
        adviseOnMovement (advice, context);
}
} // namespace wording
