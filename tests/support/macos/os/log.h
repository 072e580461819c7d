#pragma once

// Stands in for the macOS unified log on other systems, as far as the plug-in uses it, and records what it is sent.

#include <deque>
#include <string>
#include <vector>

namespace test
{
struct UnifiedLog
{
    struct Entry
    {
        std::string format, text;
    };

    std::string subsystem, category;
    std::vector<Entry> entries;
};

inline std::deque<UnifiedLog> unifiedLogs;
} // namespace test

using os_log_t = test::UnifiedLog*;

inline os_log_t os_log_create (const char* subsystem, const char* category)
{
    test::unifiedLogs.push_back ({ subsystem, category, {} });
    return &test::unifiedLogs.back();
}

// A macro that accepts only a literal format, as on the real system.
#define os_log(log, format, text) (log)->entries.push_back ({ "" format, text })
