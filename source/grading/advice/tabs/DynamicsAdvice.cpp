/*
 * Turns the crest factor of a take into advice on compression. The verdict's window flag decides
 * whether anything is wrong, and the sign of the distance to the hits' median decides which way.
 * The gauge is filled first, then one of three branches writes the sentences, and a finding of the
 * verdict may replace the detail at the end.
 */
#include "grading/advice/Promotion.h"
#include "grading/advice/tabs/Tabs.h"

namespace wording
{
namespace
{
constexpr GaugeScale crestScale { metricKeys::crest, "peaks over the body", 8.0f, 24.0f };

void adviseOnGoodCrest (TabAdvice& advice, const Context& context)
{
    say (advice, State::WithTheHits, "Compression sits with the " + context.lane);
    advice.detail = "Crest " + plainDb (context.verdict.crestDb) + ": right where " + context.lane + " cluster.";
}

// The raw take returns before the promo line is set, so only a fix carries one.
void adviseOnHighCrest (TabAdvice& advice, const Context& context, const juce::String& excess)
{
    advice.detail =
        "More dynamic than " + numbers::whole (context.verdict.crestPercentile) + "% of " + context.lane + ".";

    // Nobody expects a raw take to be compressed yet.
    if (context.verdict.rawMode)
        return say (advice, State::Note, "Raw take: " + excess + " more dynamic than the " + context.lane,
                    "Plan about " + excess + " of peak control when you mix");

    say (advice, State::Fix, "Under-compressed: peaks jump out", "Compress about " + excess + " more on the peaks");
    setPromoLine (advice, "Presses these peaks into the hit pocket automatically");
}

void adviseOnLowCrest (TabAdvice& advice, const Context& context, const juce::String& lack)
{
    say (advice, State::Fix, "Over-compressed: squashed flat", "Ease off about " + lack + " of gain reduction");
    // The percentile counts from the least dynamic end, so it is turned round here: 8 becomes
    // "more compressed than 92%".
    advice.detail = "More compressed than " + numbers::whole (100.0f - context.verdict.crestPercentile) + "% of "
                    + context.lane + ".";
}
} // namespace

void adviseOnDynamics (TabAdvice& advice, const Context& context)
{
    const auto& verdict = context.verdict;

    if (! verdict.crestValid)
        return say (advice, State::Listening, "Listening to the dynamics", playSomeSinging);

    gauge (advice, context, crestScale, verdict.crestDb);
    // Must follow gauge(), which writes the hits' median to the same field.
    advice.marker = context.references.crest->median;

    const auto& hits = context.references.stats (metricKeys::crest);
    // Without valid figures for the lane the marker stands in as the typical crest. 18 dB against
    // a median of 14 gives an excess of 4.
    const auto excessDb = verdict.crestDb - (hits.valid ? hits.median : advice.marker);

    if (verdict.crestInWindow)
        adviseOnGoodCrest (advice, context);
    else if (excessDb > 0.0f)
        adviseOnHighCrest (advice, context, wholeDb (excessDb));
    else
        adviseOnLowCrest (advice, context, wholeDb (excessDb));

    // Comes last because each branch above writes its own detail.
    if (! verdict.dynamicsFindings.empty())
        advice.detail = verdict.dynamicsFindings.front().message;
}
} // namespace wording
