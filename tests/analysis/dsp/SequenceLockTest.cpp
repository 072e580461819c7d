/*
 * Races a writer thread against a reader: every write fills the block with a single number, so a
 * read that mixes two writes shows up as unequal elements.
 */
#include "analysis/dsp/SequenceLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

TEST (SequenceLock, AReaderNeverSeesHalfOfAWrite)
{
    using Block = std::array<int, 120>;
    constexpr int numWrites = 50000;

    SequenceLock<Block> shared;

    std::thread writer (
        [&]
        {
            Block block;

            for (int i = 1; i <= numWrites; ++i)
            {
                block.fill (i);
                shared.write (block);
            }
        });

    Block seen {};
    auto tornReads = 0;

    // Reads may skip values, but the last write is never overwritten, so the loop ends.
    while (seen.front() != numWrites)
    {
        shared.read (seen);
        tornReads += std::count (seen.begin(), seen.end(), seen.front()) == std::ssize (seen) ? 0 : 1;
    }

    writer.join();
    EXPECT_EQ (tornReads, 0);
}
