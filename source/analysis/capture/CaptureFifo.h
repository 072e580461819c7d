#pragma once

#include "analysis/capture/AudioView.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <vector>

/** Carries audio from the audio thread (the one writer) to the analysis thread (the one reader) in chunks of equal
    length, whatever blocks the host sends. A chunk is cut short only where the channels or the transport change. */
class CaptureFifo
{
public:
    static constexpr int chunkFrames = 512;
    static constexpr int numSlots = 256; ///< one always stays free

    enum class WhenFull
    {
        drop, ///< real time: the audio thread must not wait
        wait  ///< offline: give the reader about two seconds for each slot, then drop
    };

    /** Writer. Neither locks nor allocates. */
    void append (const AudioView& block, WhenFull whenFull);

    /** Writer. Hands over the chunk that is being filled, however little it holds. */
    void commit();

    /** Reader. Calls consume (const AudioView&) for each chunk that is ready now; true if there was one. */
    template <typename Consumer>
    bool drain (Consumer&& consume)
    {
        const auto numReady = chunkFifo.getNumReady();

        // One at a time, so that a waiting writer gets each slot back as soon as it is done with.
        for (int i = 0; i < numReady; ++i)
            chunkFifo.read (1).forEach ([&] (int slot) { consume (chunkStore[(size_t) slot].view (readPlanes)); });

        return numReady > 0;
    }

    /** Forgets all audio. Neither the writer nor the reader may be at work. */
    void clear();

    /** Any thread. How many chunks have found no free slot since construction. */
    int droppedChunks() const { return dropped; }

private:
    static constexpr size_t numPlanes = 2 * AudioView::maxChannels;
    using PlanePointers = std::array<const float*, numPlanes>;

    /** What all the audio in one chunk has in common. */
    struct ChunkHeader
    {
        static ChunkHeader of (const AudioView& block);
        bool operator== (const ChunkHeader&) const = default;

        size_t mainChannels = 0, sidechainChannels = 0;
        bool playing = true;
    };

    struct Slot
    {
        int take (const AudioView& block, int firstSample);
        AudioView view (PlanePointers& pointers) const;

        std::array<std::array<float, chunkFrames>, numPlanes> planes {}; ///< main channels, then sidechain channels
        ChunkHeader header;
        int fill = 0;
    };

    bool open (const AudioView& block, WhenFull whenFull);
    void waitForFreeSlot() const;

    std::vector<Slot> chunkStore = std::vector<Slot> (numSlots);
    juce::AbstractFifo chunkFifo { numSlots };
    Slot* openSlot = nullptr;
    PlanePointers readPlanes {};
    std::atomic<int> dropped { 0 };
};
