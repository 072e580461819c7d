#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

/** The command line of auralyx-reference. */
namespace referenceCommands
{
/** Runs the command that the arguments name (the program's own name is not among them) and returns the exit code:
    0 when it did its job, 1 when it failed, 2 when it was not understood.
*/
int run (const juce::StringArray& arguments, std::ostream& out, std::ostream& errors);
} // namespace referenceCommands
