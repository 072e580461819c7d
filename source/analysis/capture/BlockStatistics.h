#pragma once

#include "analysis/capture/AudioView.h"

#include <atomic>
#include <cstdint>

/** What the host has been sending, noted by the audio thread without locks for the diagnostics and the window. */
class BlockStatistics
{
public:
    struct Totals
    {
        int blockCount = 0;
        int sidechainBlockCount = 0;
        int exactCopyCount = 0; ///< blocks whose sidechain was the vocal itself, at any gain
        int minBlockSize = 1 << 30;
        int maxBlockSize = 0;
        float vocalPeak = 0.0f; ///< linear
        float sidechainPeak = 0.0f;
    };

    /** Audio thread. */
    void add (const AudioView& block, std::uint32_t nowMs);

    /** Returns the totals and starts them afresh. A block that arrives meanwhile may be split over two periods. */
    Totals take();

    bool hasBlocks() const { return blockCount > 0; }

    /** When each bus last carried anything above -80 dBFS; 0 if it never has. */
    std::uint32_t lastVocalAudioMs() const { return vocal.lastAudioMs; }
    std::uint32_t lastSidechainAudioMs() const { return sidechain.lastAudioMs; }

private:
    struct Bus
    {
        void add (AudioView::Channels channels, int numSamples, std::uint32_t nowMs);

        std::atomic<float> peak { 0.0f };
        std::atomic<std::uint32_t> lastAudioMs { 0 };
    };

    std::atomic<int> blockCount { 0 }, sidechainBlockCount { 0 }, exactCopyCount { 0 };
    std::atomic<int> minBlockSize { Totals().minBlockSize }, maxBlockSize { 0 };
    Bus vocal, sidechain;
};
