/*
 * Hands the command-line arguments, decoded from UTF-8, to referenceCommands::run and returns its
 * exit code.
 */
#include "ReferenceCommands.h"

#include <iostream>

int main (int argc, char** argv)
{
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    return referenceCommands::run (arguments, std::cout, std::cerr);
}
