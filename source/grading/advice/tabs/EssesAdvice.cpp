/*
 * Judges sibilance by two figures: the usual ess (P50) and the loudest ones (P90), both relative
 * to the vocal body. The usual ess is judged first; the loudest ones matter only once it lies
 * inside its window. The detail is written after the branches and quotes the P50 in all of them,
 * even when the gauge has moved on to the P90.
 */
#include "grading/advice/tabs/Tabs.h"

namespace wording
{
namespace
{
constexpr GaugeScale usualEssScale { metricKeys::essProminenceP50, "esses over the body", -10.0f, 10.0f, true };
// Reaches 16 dB, not 10, so a P90 of 12 dB still lies on the scale.
constexpr GaugeScale loudEssScale { metricKeys::essProminenceP90, "loudest esses over the body", -10.0f, 16.0f, true };

juce::String waitingForEsses (int heard)
{
    return heard < 1 ? juce::String ("Listening for esses") : "Heard " + juce::String (heard) + " esses, needs 10";
}

void adviseOnUsualEsses (TabAdvice& advice, const Context& context, float excessDb)
{
    const auto amount = wholeDb (excessDb);

    if (excessDb > 0.0f)
        say (advice, State::Fix, "Esses " + amount + " louder than the " + context.lane,
             "De-ess about " + amount + " around " + numbers::hz (context.verdict.essCentreHz));
    else
        say (advice, State::Fix, "Esses " + amount + " softer than the " + context.lane,
             "Ease off the de-esser about " + amount + " - over-de-essed vocals lisp");
}

// The second gauge() call replaces the P50 reading, label, key, window and scale together. The
// caller has checked that the hits' P90 figures are valid; otherwise the old P50 window would stay
// under the new text.
void adviseOnLoudestEsses (TabAdvice& advice, const Context& context, float typicalDb)
{
    const auto& verdict = context.verdict;

    gauge (advice, context, loudEssScale, verdict.prominenceP90Db);
    say (advice, State::Fix, "Your loudest esses stick out",
         "De-ess the peaks about " + wholeDb (verdict.prominenceP90Db - typicalDb) + " around "
             + numbers::hz (verdict.essCentreHz));
}
} // namespace

void adviseOnEsses (TabAdvice& advice, const Context& context)
{
    const auto& verdict = context.verdict;

    if (! verdict.essesValid)
        return say (advice, State::Listening, waitingForEsses (verdict.essCount), "Sing a line with some S sounds");

    gauge (advice, context, usualEssScale, verdict.prominenceP50Db);

    const auto typicalDb = context.references.stats (metricKeys::essProminenceP50).median;
    const auto& loudestOfHits = context.references.stats (metricKeys::essProminenceP90);

    // With a median of -4 dB, a P50 of -1 dB outside the window gives an excess of 3 and the
    // advice to de-ess.
    if (! verdict.prominenceP50InWindow)
        adviseOnUsualEsses (advice, context, verdict.prominenceP50Db - typicalDb);
    else if (verdict.prominenceP90Above && loudestOfHits.valid)
        adviseOnLoudestEsses (advice, context, loudestOfHits.median);
    else
        say (advice, State::WithTheHits, "Esses sit with the " + context.lane);

    advice.detail = "Ess peaks sit " + signedDb (verdict.prominenceP50Db) + " against the vocal body (" + context.lane
                    + ": " + signedDb (typicalDb) + "), centred near " + numbers::hz (verdict.essCentreHz) + ", "
                    + numbers::fixed (verdict.essRatePerSecond, 2) + " per second.";
}
} // namespace wording
