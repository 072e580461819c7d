#pragma once

#include "reference/LaneKeys.h"

#include <string_view>

/** How much louder than the beat the vocal is while it sings, over a population of hits, in dB. */
struct LevelWindow
{
    int n = 0;
    float median = 0.0f;
    float p25 = 0.0f;
    float p75 = 0.0f;
};

/** Read-only once loaded, so any thread may read it. */
struct VocalLevelReference
{
    LevelWindow overall;
    std::map<juce::String, LevelWindow> genres;
};

/** From the embedded file. */
VocalLevelReference loadVocalLevelReference();

/** From a file's bytes. Whatever is missing reads 0. */
VocalLevelReference loadVocalLevelReference (std::string_view file);

/** The entry of a genre lane's genre if there is one, else the overall entry. */
const LevelWindow& vocalLevelFor (const VocalLevelReference& reference, const juce::String& laneKey);
