#pragma once

#include "analysis/diagnostics/Report.h"

namespace diag
{
/** Decides, tick by tick, what one instance has to say in the log. One thread only. */
class Reporter
{
public:
    static constexpr int tickMs = 500;

    /** What the caller is to do after a tick. An empty line is not logged. */
    struct Actions
    {
        juce::String setupLine;     ///< on the first tick, and whenever the setup has changed
        juce::String summaryLine;   ///< every five seconds, if audio arrived; lasting silence only once
        bool wantsSnapshot = false; ///< a summary is coming up and should have a fresh verdict
    };

    /** A summary takes the statistics and starts them afresh. droppedChunks is the running total. */
    Actions tick (const HostSetup& setup, BlockStatistics& statistics, const LaneVerdict* verdict, int droppedChunks);

private:
    bool isNews (const BlockStatistics::Totals& totals);

    juce::String lastSessionLine;
    int diagTick = 0; ///< within the summary period
    int lastReportedDropped = 0;
    bool silenceReported = false;
};
} // namespace diag
