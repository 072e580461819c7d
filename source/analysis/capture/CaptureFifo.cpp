/*
 * Cuts the host's blocks into chunks held in preallocated slots, and passes slot numbers to the
 * reader through a lock-free queue. append() opens a slot, copies into it and commits it once
 * full. A part-filled slot stays open between calls, unseen by the reader, until more audio fills
 * it or commit() hands it over.
 */
#include "analysis/capture/CaptureFifo.h"

#include <algorithm>

namespace
{
constexpr int longestWaitMs = 2000;
} // namespace

void CaptureFifo::append (const AudioView& block, WhenFull whenFull)
{
    // A slot has one header for all its samples, so audio of another kind must start a new one.
    if (openSlot != nullptr && openSlot->header != ChunkHeader::of (block))
        commit();

    for (int written = 0; written < block.numSamples;)
    {
        if (openSlot == nullptr && ! open (block, whenFull))
        {
            ++dropped;
            // Skips one chunk's worth and tries again: a block of 1200 samples that finds no slot
            // at all counts as three drops.
            written += std::min (block.numSamples - written, chunkFrames);
            continue;
        }

        written += openSlot->take (block, written);

        if (openSlot->fill == chunkFrames)
            commit();
    }
}

void CaptureFifo::commit()
{
    if (std::exchange (openSlot, nullptr) != nullptr)
        chunkFifo.finishedWrite (1);
}

void CaptureFifo::clear()
{
    chunkFifo.reset();
    openSlot = nullptr;
}

bool CaptureFifo::open (const AudioView& block, WhenFull whenFull)
{
    if (whenFull == WhenFull::wait)
        waitForFreeSlot();

    int slot = 0, numFree = 0, wrappedSlot = 0, numWrapped = 0;
    // This only reserves. A single slot cannot wrap round the end, so the second pair stays
    // unused.
    chunkFifo.prepareToWrite (1, slot, numFree, wrappedSlot, numWrapped);

    if (numFree == 0)
        return false;

    openSlot = &chunkStore[(size_t) slot];
    openSlot->header = ChunkHeader::of (block);
    openSlot->fill = 0;
    return true;
}

void CaptureFifo::waitForFreeSlot() const
{
    for (int waitedMs = 0; waitedMs < longestWaitMs && chunkFifo.getFreeSpace() == 0; ++waitedMs)
        juce::Thread::sleep (1);
}

CaptureFifo::ChunkHeader CaptureFifo::ChunkHeader::of (const AudioView& block)
{
    jassert (block.main.size() <= AudioView::maxChannels && block.sidechain.size() <= AudioView::maxChannels);
    return { block.main.size(), block.sidechain.size(), block.playing };
}

int CaptureFifo::Slot::take (const AudioView& block, int firstSample)
{
    // With 500 frames filled, a block of 64 gives 12 here and its other 52 to the next slot.
    const auto count = std::min (block.numSamples - firstSample, chunkFrames - fill);
    auto plane = planes.begin();

    // Planes are packed without gaps, which view() relies on when it splits them by the header's
    // counts.
    for (const auto& bus : { block.main, block.sidechain })
        for (const auto* channel : bus)
            std::copy_n (channel + firstSample, count, (plane++)->begin() + fill);

    fill += count;
    return count;
}

AudioView CaptureFifo::Slot::view (PlanePointers& pointers) const
{
    std::transform (planes.begin(), planes.end(), pointers.begin(), [] (const auto& plane) { return plane.data(); });

    const AudioView::Channels all (pointers);
    return { all.first (header.mainChannels), all.subspan (header.mainChannels, header.sidechainChannels), fill,
             header.playing };
}
