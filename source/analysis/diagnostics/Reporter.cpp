/*
 * Counts ticks and turns what arrives between them into log lines. Each tick compares the setup
 * first; the statistics are taken only when the count wraps to zero, and a snapshot is asked for
 * shortly before.
 */
#include "analysis/diagnostics/Reporter.h"

namespace diag
{
namespace
{
constexpr int ticksPerSummary = 10;
constexpr int snapshotTick = 7; // leaves the analysis thread time to publish before the summary
} // namespace

Reporter::Actions Reporter::tick (const HostSetup& setup, BlockStatistics& statistics, const LaneVerdict* verdict,
                                  int droppedChunks)
{
    Actions actions;
    diagTick = (diagTick + 1) % ticksPerSummary;

    if (const auto line = describeSetup (setup); std::exchange (lastSessionLine, line) != line)
        actions.setupLine = "session " + line;

    if (! statistics.hasBlocks())
        return actions;

    // With 500 ms ticks, the request at count 7 comes three ticks, or 1.5 s, before the summary at
    // 0.
    actions.wantsSnapshot = diagTick == snapshotTick;

    if (diagTick != 0)
        return actions;

    if (const auto totals = statistics.take(); isNews (totals))
    {
        // Runs only for a written summary, so drops during unreported silence are carried into the
        // next line.
        const auto newlyDropped = droppedChunks - std::exchange (lastReportedDropped, droppedChunks);
        actions.summaryLine = describeAudio (totals, setup.sidechain, verdict, newlyDropped);
    }

    return actions;
}

bool Reporter::isNews (const BlockStatistics::Totals& totals)
{
    const auto silent = isSilent (totals);
    const auto wasSilent = std::exchange (silenceReported, silent);
    return ! (silent && wasSilent);
}
} // namespace diag
