/*
 * Appends each message by reopening the file, under a mutex that keeps this process's threads from
 * interleaving.
 */
#include "analysis/diagnostics/FileSink.h"

namespace diag
{
namespace
{
constexpr juce::int64 largestFileBytes = 1024 * 1024;

juce::String lineFor (Topic topic, const juce::String& message)
{
    return juce::Time::getCurrentTime().formatted ("%Y-%m-%d %H:%M:%S ") + "[" + nameOf (topic) + "] "
           + message.removeCharacters ("\r") + "\n";
}
} // namespace

void FileSink::write (Topic topic, const juce::String& message)
{
    const std::scoped_lock lock (mutex);

    // Tested before the append, so one message may carry the file past the limit. The move
    // replaces any earlier "old" file.
    if (file.getSize() > largestFileBytes)
        file.moveFileTo (file.withFileExtension ("old"));

    file.getParentDirectory().createDirectory();

    if (juce::FileOutputStream stream (file); stream.openedOk())
        stream << lineFor (topic, message);
}
} // namespace diag
