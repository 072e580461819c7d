#pragma once

#include "reference/LaneKeys.h"

#include <string_view>

/** The gated crest factor over a population of hits, in dB. The defaults stand in for whatever the file lacks. */
struct CrestStats
{
    int n = 0;
    float median = 16.29f;
    float p25 = 15.62f;
    float p75 = 17.07f;
    float p10 = 15.09f;
    float p90 = 17.81f;
    float std = 1.09f;
};

/** Read-only once loaded, so any thread may read it. */
struct CrestReference
{
    CrestStats overall;
    std::map<juce::String, CrestStats> genres;
};

/** From the embedded file. */
CrestReference loadCrestReference();

/** From a file's bytes. What a genre lacks is taken from the overall entry. */
CrestReference loadCrestReference (std::string_view file);

/** The entry of a genre lane's genre if there is one, else the overall entry. */
const CrestStats& crestStatsFor (const CrestReference& reference, const juce::String& laneKey);
