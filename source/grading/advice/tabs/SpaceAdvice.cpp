/*
 * Compares the level left 100 ms after a phrase with that of the hits, to tell dry from wet. The
 * window decides whether to advise, the sign of the distance decides which way. The detail is
 * written after the branches, and a detected delay is added to it whatever the state.
 */
#include "grading/advice/tabs/Tabs.h"

namespace wording
{
namespace
{
constexpr GaugeScale tailScale { metricKeys::tail100, "tail 100 ms after a phrase", -30.0f, 0.0f };

/** A take that lacks more than this has no tail to turn up. */
constexpr float boneDryDb = 15.0f;

juce::String waitingForEndings (int heard)
{
    return heard < 1 ? juce::String ("Listening for phrase endings")
                     : "Heard " + juce::String (heard) + " phrase endings, needs 10";
}

// Expects a positive lack. A lack of 9 dB is named as a figure; above 15 dB the sentence drops the
// number, and exactly 15 still has it.
juce::String moreTail (float lackDb)
{
    if (lackDb > boneDryDb)
        return "Add reverb or delay: your phrases stop dead, hit vocals ring out after every line";

    return "Add reverb or delay: about " + wholeDb (lackDb) + " more tail after each phrase";
}
} // namespace

void adviseOnSpace (TabAdvice& advice, const Context& context)
{
    const auto& verdict = context.verdict;

    if (! verdict.spaceValid)
        return say (advice, State::Listening, waitingForEndings (verdict.endingCount),
                    "Space is read from the gaps after phrases");

    gauge (advice, context, tailScale, verdict.wet100MedianDb);

    const auto typicalDb = context.references.stats (metricKeys::tail100).median;
    // A tail of -24 dB against a typical -16 gives -8, passed on as a lack of 8.
    const auto excessDb = verdict.wet100MedianDb - typicalDb;

    if (verdict.spaceInWindow)
        say (advice, State::WithTheHits, "Space sits with the " + context.lane);
    else if (excessDb < 0.0f)
        say (advice, State::Fix, "Drier than the " + context.lane, moreTail (-excessDb));
    else
        say (advice, State::Fix, "Wetter than the " + context.lane,
             "Turn the reverb and delay down about " + wholeDb (excessDb));

    advice.detail = "Tail level 100 ms after a phrase ends: " + plainDb (verdict.wet100MedianDb) + " (" + context.lane
                    + ": " + plainDb (typicalDb) + ").";

    // Must follow the assignment above, which would erase it.
    if (verdict.delayFound)
        advice.detail << " A repeat every ~" << verdict.delayMs << " ms (delay).";
}
} // namespace wording
