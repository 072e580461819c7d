#include "analysis/diagnostics/Log.h"

#if JUCE_MAC
#include "analysis/diagnostics/UnifiedLogSink.h"
#else
#include "analysis/diagnostics/FileSink.h"
#include "analysis/UserFolder.h"
#endif

namespace diag
{
namespace
{
Sink& platformSink()
{
#if JUCE_MAC
    static UnifiedLogSink sink;
#else
    static FileSink sink (userFolder::product().getChildFile ("Auralyx.log"));
#endif
    return sink;
}
} // namespace

void log (Topic topic, const juce::String& message)
{
#if JUCE_WINDOWS
    // On Linux this would be the host's terminal rather than a debugger.
    juce::Logger::outputDebugString ("[Auralyx] " + message);
#endif

    platformSink().write (topic, message);
}
} // namespace diag
