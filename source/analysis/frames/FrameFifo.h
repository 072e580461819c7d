#pragma once

#include "grading/FrameStats.h"

#include <juce_core/juce_core.h>

#include <vector>

/** Finished frames on their way to the history. Lock-free for one thread that pushes and one that pops. */
class FrameFifo
{
public:
    /** Loses the frame when 255 are already waiting; the gap in the sequence numbers tells the reader. */
    void push (const FrameStats& frame) noexcept
    {
        fifo.write (1).forEach ([&] (int slot) { frameSlots[static_cast<std::size_t> (slot)] = frame; });
    }

    /** Returns false and leaves the frame alone when none is waiting. */
    bool pop (FrameStats& frame) noexcept
    {
        auto reading = fifo.read (1);
        reading.forEach ([&] (int slot) { frame = frameSlots[static_cast<std::size_t> (slot)]; });
        return reading.blockSize1 > 0;
    }

private:
    static constexpr int numSlots = 256;

    juce::AbstractFifo fifo { numSlots };
    std::vector<FrameStats> frameSlots = std::vector<FrameStats> (numSlots);
};
