#pragma once

#include <juce_core/juce_core.h>

/** What the picker lists. It keeps copies, and doesn't follow changes made while it is open. */
namespace picker
{
struct LaneItem
{
    int index = 0; ///< the place in the lane set, and the value of the host parameter
    juce::String key;
    juce::String label;
    int hits = 0;
};

struct ArtistItem
{
    juce::String key; ///< an overlay key
    juce::String name;
    int hits = 0;
    juce::String genre; ///< empty for the number ones
};

/** One of the artists that the vocal is closest to. */
struct Suggestion
{
    juce::String key; ///< an overlay key
    juce::String name;
    juce::String reason;
};
} // namespace picker
