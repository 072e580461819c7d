#pragma once

#include "grading/advice/TabAdvice.h"
#include "grading/LaneReferences.h"
#include "grading/LaneVerdict.h"
#include "grading/NumberText.h"
#include "reference/MetricKeys.h"

/** What the advice of every tab is written with. */
namespace wording
{
using State = TabAdvice::State;
using numbers::wholeDb;

/** What the advice is about. The references are complete whenever the verdict holds a measurement. */
struct Context
{
    const LaneVerdict& verdict;
    const LaneReferences& references;
    const juce::String& lane; ///< "pop hits"
    bool sidechainExpected;
};

/** The gauge of a metric that is measured in dB. */
struct GaugeScale
{
    const char* metricKey;
    const char* label;
    float minDb, maxDb;
    bool withSign = false;
};

constexpr auto playSomeSinging = "Play a few seconds of singing";

void say (TabAdvice& advice, State state, const juce::String& headline, const juce::String& action = {});

/** Shows a value with the hits' median and their window, at the range that the verdict was judged with.
    The ends of the scale are left to the caller.
*/
void placeAmongHits (TabAdvice& advice, const Context& context, const WseStats& hits, float valueDb);

/** Shows a value against the window of the hits; only as text, if the lane has no figures for the metric. */
void gauge (TabAdvice& advice, const Context& context, const GaugeScale& scale, float valueDb);

/** Shows a score out of 100. */
void scoreGauge (TabAdvice& advice, const char* label, float score, float typicalScore);

inline juce::String plainDb (float value)
{
    return numbers::dB (value, false);
}

inline juce::String signedDb (float value)
{
    return numbers::dB (value, true);
}

juce::String withLowerInitial (const juce::String& text);
juce::String withUpperInitial (const juce::String& text);
} // namespace wording
