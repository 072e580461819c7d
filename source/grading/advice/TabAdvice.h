#pragma once

#include <juce_core/juce_core.h>

/** What one tab says, ready to be shown. A plain value; by default, that of a tab about which nothing is known. */
struct TabAdvice
{
    enum class State
    {
        Listening,   ///< nothing is measured yet
        WithTheHits, ///< inside the lane's window
        Fix,         ///< a problem with a concrete fix
        Note         ///< an optional remark, or a plan for a raw take
    };

    State state = State::Listening;
    juce::String headline;
    juce::String subhead; ///< where the take sits among the hits; the headline when it is not among them
    juce::String action;  ///< empty when there is nothing to do
    juce::String detail;

    // The gauge, in the tab's unit. Its numbers mean nothing without hasGauge; its texts may still be set.
    bool hasGauge = false;
    float gaugeMin = 0.0f;
    float gaugeMax = 1.0f;
    float value = 0.0f;  ///< may lie beyond the scale
    float bandLo = 0.0f; ///< the window of the hits
    float bandHi = 0.0f;
    float marker = 0.0f;    ///< the typical hit
    juce::String valueText; ///< with its unit: "12.3 dB", "42%", "3 pops"
    juce::String gaugeLabel;

    // The chosen artist on the gauge
    juce::String metricKey;    ///< what the gauge shows; empty for a score
    float artistOffset = 0.0f; ///< takes a value of that metric to the gauge's scale
    bool widthPercent = false; ///< the scale is stereo width in percent instead, and the metric side-to-mid dB
    bool hasArtistMarker = false;
    float artistMarker = 0.0f;
    juce::String artistName;

    // The sibling product that the tab promotes
    juce::String promoLine;
    juce::String productName;
    juce::String promoKey;      ///< the slug of its link
    juce::String productName2;  ///< the name on the product's mark
    bool promoSpecific = false; ///< promoLine speaks of the problem that was found
};

/** As on the badge: "WITH THE HITS". */
constexpr const char* stateLabel (TabAdvice::State state)
{
    switch (state)
    {
        case TabAdvice::State::WithTheHits: return "WITH THE HITS";
        case TabAdvice::State::Fix: return "FIX";
        case TabAdvice::State::Note: return "NOTE";
        case TabAdvice::State::Listening: break;
    }

    return "LISTENING";
}
