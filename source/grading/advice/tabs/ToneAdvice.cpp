/*
 * Scores the tone and speaks of one finding, the most severe. That finding becomes a fix or an
 * optional note, depending on the overall score and its own severity, and supplies the headline,
 * the equaliser move and the detail. Without findings the tone counts as sitting with the hits.
 * The score gauge is filled before this choice and is the same for all of these outcomes.
 */
#include "grading/advice/Promotion.h"
#include "grading/advice/tabs/Tabs.h"
#include "grading/LetterCase.h"

#include <algorithm>

namespace wording
{
namespace
{
constexpr float typicalToneScore = 95.0f;

// Either makes a finding a fix; otherwise it is only a suggestion.
constexpr float fixBelowScore = 80.0f;
constexpr int fixFromSeverity = 70;

struct ToneProblem
{
    const char* kind;
    const char* headline;
    const char* promoLine;
};

// The promo lines say "this harshness" and the like, so they only make sense under the headline of
// the same row.
constexpr std::array<ToneProblem, 6> toneProblems { {
    { finding::muddiness, "Muddy low end", "Clears up this muddy low end automatically" },
    { finding::boxiness, "Boxy low mids", "Cuts this boxiness automatically" },
    { finding::harshness, "Harsh presence", "Smooths this harshness automatically" },
    { finding::noPresence, "Buried: not enough presence", "Brings your vocal forward automatically" },
    { finding::dark, "Dark top end", "Opens up this dark top end automatically" },
    { finding::thin, "Thin: missing body", "Fills in the body your vocal is missing automatically" },
} };

// Null for a kind without a row; callers must test for it.
const ToneProblem* toneProblemOf (const Finding& found)
{
    for (const auto& problem : toneProblems)
        if (found.kind == problem.kind)
            return &problem;

    return nullptr;
}

// Relies on the words of the finding's message, so these must stay in step with whatever writes
// it.
bool isNarrowPeak (const Finding& found)
{
    return found.message.contains ("narrow peak");
}

juce::String shortTone (const Finding& found)
{
    // Tested before the kind, so a narrow peak is named by its frequency even when its kind has a
    // headline.
    if (isNarrowPeak (found))
        return "Narrow resonance around " + numbers::hz (found.hz);

    const auto* problem = toneProblemOf (found);
    return problem != nullptr ? problem->headline : "Tone";
}

// The order matters: muddiness has its own two-step move and a shelf its own sentence, whichever
// sign their dB has. Only then does the sign choose between cut and boost.
juce::String toneMove (const Finding& found)
{
    const auto amount = wholeDb (found.dB);
    const auto frequency = numbers::hz (found.hz);

    if (found.kind == finding::muddiness)
        return "High-pass around 100 Hz, then cut about " + amount + " near " + frequency;

    if (found.shelf)
        return "High shelf about +" + amount + " from " + frequency;

    if (found.dB < 0.0f)
        return "Cut about " + amount + " around " + frequency
               + (found.message.contains ("narrow") ? " (narrow, Q 3-5)" : "");

    return "Boost about " + amount + " around " + frequency;
}

void adviseOnToneProblem (TabAdvice& advice, const Context& context, const Finding& worst)
{
    advice.detail = worst.message;

    // Both conditions must hold for a note. A score of 85 with severity 60 is a note; 85 with
    // severity 75, or 72 with severity 40, is a fix.
    if (context.verdict.toneScore >= fixBelowScore && worst.severity < fixFromSeverity)
        return say (advice, State::Note,
                    "Close to the " + context.lane + " - " + letters::lowerCase (shortTone (worst)),
                    "Optional: " + withLowerInitial (toneMove (worst)));

    say (advice, State::Fix, shortTone (worst), toneMove (worst));

    // A narrow peak gets no promo line, since its headline does not name the problem that the line
    // refers to.
    if (const auto* problem = toneProblemOf (worst); problem != nullptr && ! isNarrowPeak (worst))
        setPromoLine (advice, problem->promoLine);
}
} // namespace

void adviseOnTone (TabAdvice& advice, const Context& context)
{
    const auto& verdict = context.verdict;

    if (! verdict.toneValid)
        return say (advice, State::Listening, "Listening to the tone", playSomeSinging);

    scoreGauge (advice, "tone score", verdict.toneScore, typicalToneScore);

    // The empty test guards the dereference, as max_element would return the end. Among equal
    // severities the first finding wins.
    if (! verdict.toneFindings.empty())
        return adviseOnToneProblem (advice, context,
                                    *std::ranges::max_element (verdict.toneFindings, {}, &Finding::severity));

    say (advice, State::WithTheHits, "Tone sits with the " + context.lane);
    advice.detail = "Every band sits inside the range 90% of " + context.lane + " cover.";
}
} // namespace wording
