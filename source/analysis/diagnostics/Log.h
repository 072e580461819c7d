#pragma once

#include <juce_core/juce_core.h>

/** The plain-text trail that support reads: the unified log on macOS, "Auralyx.log" in the user's folder elsewhere. */
namespace diag
{
enum class Topic
{
    host,
    sidechain
};

constexpr const char* nameOf (Topic topic)
{
    return topic == Topic::host ? "host" : "sidechain";
}

/** Writes one message, which by convention begins with the instance's logTag().
    Callable from any thread but the audio thread. A message that cannot be written is lost silently. */
void log (Topic topic, const juce::String& message);

/** Where a platform keeps its messages. write() may be called from several threads at once. */
class Sink
{
public:
    virtual ~Sink() = default;
    virtual void write (Topic topic, const juce::String& message) = 0;
};
} // namespace diag
