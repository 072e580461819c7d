#pragma once

#include <juce_core/juce_core.h>

namespace host
{
constexpr const char* usage = "Usage: scripts/run [VOCAL [BEAT]] [--raw] [--lane NAME] [--pictures DIR]";

/** What the command line asks for. A file that it does not name is juce::File(). */
struct Options
{
    juce::File vocal, beat;
    juce::File picturesFolder;
    std::optional<juce::String> lane;
    bool raw = false;
    bool help = false;
};

/** Relative paths start from the working directory. A failure's message is one line. */
juce::Result parseOptions (const juce::StringArray& arguments, Options& options);
} // namespace host
