/*
 * Fills the shared parts of a TabAdvice: its state and sentences, and a gauge either in dB against
 * the hits or out of 100. A gauge call overwrites the numbers of the one before it, so a tab can
 * show one reading and then switch to another.
 */
#include "grading/advice/Wording.h"

#include "grading/LetterCase.h"

namespace wording
{
namespace
{
constexpr float lowestGoodScore = 80.0f;
constexpr float fullScore = 100.0f;
} // namespace

void say (TabAdvice& advice, State state, const juce::String& headline, const juce::String& action)
{
    advice.state = state;
    advice.headline = headline;
    advice.action = action;
}

void placeAmongHits (TabAdvice& advice, const Context& context, const WseStats& hits, float valueDb)
{
    const auto window = hits.window (context.verdict.tolerance, LaneReferences::minimumHalfWidthDb);
    advice.hasGauge = true;
    advice.value = valueDb;
    advice.bandLo = window.low;
    advice.bandHi = window.high;
    advice.marker = hits.median;
}

void gauge (TabAdvice& advice, const Context& context, const GaugeScale& scale, float valueDb)
{
    advice.valueText = numbers::dB (valueDb, scale.withSign);
    advice.gaugeLabel = scale.label;
    advice.metricKey = scale.metricKey;

    // The texts are set before this test, so a lane without figures still shows its reading while
    // hasGauge stays as it was.
    if (const auto& hits = context.references.stats (scale.metricKey); hits.valid)
    {
        placeAmongHits (advice, context, hits, valueDb);
        advice.gaugeMin = scale.minDb;
        advice.gaugeMax = scale.maxDb;
    }
}

void scoreGauge (TabAdvice& advice, const char* label, float score, float typicalScore)
{
    // Cut, not rounded: 79.9 reads "79" and lies left of the band that starts at 80, so text and
    // gauge agree.
    advice.valueText = numbers::whole (std::trunc (score));
    advice.gaugeLabel = label;
    advice.hasGauge = true;
    advice.gaugeMin = 0.0f;
    advice.gaugeMax = fullScore;
    advice.value = score;
    advice.bandLo = lowestGoodScore;
    advice.bandHi = fullScore;
    advice.marker = typicalScore;
}

// Only the first letter changes, so units such as Hz and dB later in the sentence keep their case.
juce::String withLowerInitial (const juce::String& text)
{
    return letters::lowerCase (text.substring (0, 1)) + text.substring (1);
}

juce::String withUpperInitial (const juce::String& text)
{
    return letters::upperCase (text.substring (0, 1)) + text.substring (1);
}
} // namespace wording
