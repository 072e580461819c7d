#pragma once

#include "analysis/capture/BlockStatistics.h"

#include <juce_core/juce_core.h>

#include <optional>

struct LaneVerdict;

/** The wording of the two kinds of line that every instance logs. */
namespace diag
{
/** A bus's channel count: 0 when it is disabled, empty when the host offers no such bus. */
using BusChannels = std::optional<int>;

/** How the host runs the plug-in. */
struct HostSetup
{
    juce::String format, host;
    double sampleRate = 0.0;
    int blockSize = 0;
    bool offline = false;
    BusChannels mainIn, mainOut, sidechain;
};

/** "1.0.3 (built Oct 14 2026 03:59) VST3 in ... | 48000 Hz, max block 512 | main in 2 ch, ..." */
juce::String describeSetup (const HostSetup& setup);

/** What arrived in one period and what the analysis made of it. The verdict is null before the first result. */
juce::String describeAudio (const BlockStatistics::Totals& totals, BusChannels sidechainBus, const LaneVerdict* verdict,
                            int newlyDroppedChunks);

/** True when neither bus rose above -120 dBFS. */
bool isSilent (const BlockStatistics::Totals& totals);
} // namespace diag
