#pragma once

#include "analysis/diagnostics/Log.h"

#include <mutex>

namespace diag
{
/** Appends time-stamped lines to a text file, which is moved to the extension "old" once it has passed 1 MiB.
    The file is open only during a write, so that other hosts can share it and the user can delete it. */
class FileSink final : public Sink
{
public:
    explicit FileSink (juce::File logFile) : file (std::move (logFile)) {}

    void write (Topic topic, const juce::String& message) override;

private:
    const juce::File file;
    std::mutex mutex;
};
} // namespace diag
