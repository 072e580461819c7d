#pragma once

#include <juce_core/juce_core.h>

/** Changes of case for the letters of Western European languages, the same in every locale. The framework's follow
    the host's: a Turkish one would take the dot off an i, and the plain one leaves accented letters as they are.
    Safe on any thread.
*/
namespace letters
{
juce::String upperCase (const juce::String& text);
juce::String lowerCase (const juce::String& text);
} // namespace letters
