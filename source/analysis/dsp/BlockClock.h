#pragma once

#include <algorithm>
#include <cstddef>

/** Cuts a stream of samples into blocks of one length, however the stream arrives. */
class BlockClock
{
public:
    BlockClock() = default;
    explicit BlockClock (std::size_t samplesPerBlock)
        : length (std::max<std::size_t> (1, samplesPerBlock)),
          remaining (length)
    {
    }

    /** A clock whose blocks last the given time, rounded down to whole samples. */
    static BlockClock lasting (double seconds, double sampleRate)
    {
        return BlockClock (static_cast<std::size_t> (sampleRate * seconds));
    }

    std::size_t getLength() const noexcept { return length; }

    /** Forgets the block in progress. */
    void restart() noexcept { remaining = length; }

    /** The same, with a first block of another length. */
    void restart (std::size_t firstLength) noexcept { remaining = firstLength; }

    /** Passes numSamples. Calls add (begin, end) for each stretch of them that lies in one block, and then
        close (end) if that completes the block.
    */
    template <typename Add, typename Close>
    void advance (std::size_t numSamples, Add&& add, Close&& close)
    {
        for (std::size_t begin = 0; begin < numSamples;)
        {
            const auto end = std::min (numSamples, begin + remaining);
            add (begin, end);
            remaining -= end - begin;
            begin = end;

            if (remaining == 0)
            {
                remaining = length;
                close (end);
            }
        }
    }

private:
    std::size_t length = 1, remaining = 1;
};
