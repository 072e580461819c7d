#pragma once

#include "analysis/diagnostics/Log.h"

#include <os/log.h>

namespace diag
{
/** The macOS unified log, with one category for each topic. The system adds the time and does the locking. */
class UnifiedLogSink final : public Sink
{
public:
    void write (Topic topic, const juce::String& message) override
    {
        // Without "public" the system would redact the whole message.
        os_log (topic == Topic::host ? hostLog : sidechainLog, "%{public}s", message.toRawUTF8());
    }

private:
    static constexpr const char* subsystem = "com.qorvaudio.auralyx";

    const os_log_t hostLog = os_log_create (subsystem, nameOf (Topic::host));
    const os_log_t sidechainLog = os_log_create (subsystem, nameOf (Topic::sidechain));
};
} // namespace diag
