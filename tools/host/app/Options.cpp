/*
 * Reads the arguments once from left to right, filling in the options and stopping at the first
 * mistake. Options are recognised before files, so a bare argument starting with a dash is not
 * taken for a file name.
 */
#include "app/Options.h"

namespace host
{
namespace
{
juce::File fileAt (const juce::String& path)
{
    // An absolute path comes through unchanged, as getChildFile accepts one.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

juce::Result misuse (const juce::String& what)
{
    return juce::Result::fail (what + ". " + usage);
}
} // namespace

juce::Result parseOptions (const juce::StringArray& arguments, Options& options)
{
    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // Indexing a StringArray past its end gives an empty string, so a missing value and an
        // empty one are refused alike.
        if ((argument == "--lane" || argument == "--pictures") && arguments[i + 1].isEmpty())
            return misuse (argument + " needs a value");

        if (argument == "--lane")
            options.lane = arguments[++i];
        else if (argument == "--pictures")
            options.picturesFolder = fileAt (arguments[++i]);
        else if (argument == "--raw")
            options.raw = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument.startsWith ("-"))
            return misuse ("unknown option " + argument);
        else if (options.vocal == juce::File())
            options.vocal = fileAt (argument);
        else if (options.beat == juce::File())
            options.beat = fileAt (argument);
        else
            return misuse ("one file too many: " + argument);
    }

    return juce::Result::ok();
}
} // namespace host
