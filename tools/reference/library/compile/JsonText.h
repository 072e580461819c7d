#pragma once

#include <juce_core/juce_core.h>

#include <span>
#include <string>
#include <vector>

/** Pieces of JSON as text. The framework's writer would do, but its spacing and its numbers change between versions,
    and the data files must come out the same everywhere.
*/
namespace jsonText
{
struct Member
{
    juce::String name;
    std::string value;
};

using Members = std::vector<Member>;

std::string text (const juce::String& value);

/** null for a figure that was not measured. */
std::string number (float value);
std::string count (std::size_t value);

/** These stay on one line, if their values do. */
std::string array (const std::vector<std::string>& values);
std::string numberArray (std::span<const float> values);
std::string object (const Members& members);

/** These put each entry on a line of its own, indented. */
std::string tallArray (const std::vector<std::string>& values);
std::string tallObject (const Members& members);
} // namespace jsonText
