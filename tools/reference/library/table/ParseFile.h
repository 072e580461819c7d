#pragma once

#include "table/Csv.h"

#include <juce_core/juce_core.h>

/** Hands the bytes of a table to the function and returns its result.
    Throws std::runtime_error, with the file's path in front, when it cannot be read or the function throws csv::Error.
*/
template <typename Parse>
auto parseFile (const juce::File& file, Parse parse)
{
    const auto prefix = file.getFullPathName().toStdString() + ": ";
    juce::MemoryBlock bytes;

    if (! file.loadFileAsData (bytes))
        throw std::runtime_error (prefix + "cannot be read");

    try
    {
        return parse (std::string_view (bytes.begin(), bytes.getSize()));
    }
    catch (const csv::Error& error)
    {
        throw std::runtime_error (prefix + error.what());
    }
}
