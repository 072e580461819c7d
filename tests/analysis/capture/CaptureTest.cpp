/*
 * Checks the three places that captured audio goes to: the fifo that cuts it into chunks, the ring
 * that keeps the newest samples, and the statistics for each block. The tests feed them known
 * ramps through Ramps::view, so a lost, repeated or swapped sample shows up as a wrong number.
 * Chunks are compared either by content or, through drainShapes, by length and layout alone.
 */
#include "analysis/capture/BlockStatistics.h"
#include "analysis/capture/CaptureFifo.h"
#include "analysis/capture/ScopeRing.h"

#include <gmock/gmock.h>

#include <numeric>

using testing::ElementsAre;

namespace
{
/** Four channels that count upwards from 0, 1e6, 2e6 and 3e6, so that every sample says where it came from. */
struct Ramps
{
    // The values stay below 2^24, up to which a float holds every whole number exactly. The
    // pointers lead into this object's own vectors, so a copy of it would still point at the
    // samples of the original.
    explicit Ramps (int length) : numSamples (length)
    {
        for (size_t channel = 0; channel < samples.size(); ++channel)
        {
            samples[channel].resize ((size_t) length);
            std::iota (samples[channel].begin(), samples[channel].end(), (float) channel * 1.0e6f);
            pointers[channel] = samples[channel].data();
        }
    }

    AudioView view (size_t mainChannels = 2, size_t sidechainChannels = 2, bool playing = true) const
    {
        // The sidechain starts at the third ramp even when the main bus has only one channel.
        return { { pointers.data(), mainChannels }, { pointers.data() + 2, sidechainChannels }, numSamples, playing };
    }

    int numSamples;
    std::array<std::vector<float>, 4> samples;
    std::array<const float*, 4> pointers {};
};

using Shape = std::tuple<int, int, int, bool>; // samples, main channels, sidechain channels, playing

std::vector<Shape> drainShapes (CaptureFifo& fifo)
{
    std::vector<Shape> shapes;
    fifo.drain ([&] (const AudioView& chunk)
                { shapes.emplace_back (chunk.numSamples, chunk.main.size(), chunk.sidechain.size(), chunk.playing); });
    return shapes;
}

constexpr auto drop = CaptureFifo::WhenFull::drop;
} // namespace

TEST (CaptureFifo, DeliversEveryChannelInOrderAroundTheRing)
{
    const Ramps block (100'000);
    CaptureFifo fifo;

    // A round takes 196 chunks, 195 full ones and one of 160 samples, and no more than 255 fit at
    // once, so the later rounds run past the end of the ring.
    for (int round = 0; round < 3; ++round)
    {
        std::vector<float> vocal, beatLeft, beatRight;
        fifo.append (block.view (1, 2), drop);
        // Releases the last 160 samples, which would otherwise wait for their chunk to fill up.
        fifo.commit();
        fifo.drain (
            [&] (const AudioView& chunk)
            {
                std::copy_n (chunk.main[0], chunk.numSamples, std::back_inserter (vocal));
                std::copy_n (chunk.sidechain[0], chunk.numSamples, std::back_inserter (beatLeft));
                std::copy_n (chunk.sidechain[1], chunk.numSamples, std::back_inserter (beatRight));
            });

        EXPECT_TRUE (vocal == block.samples[0] && beatLeft == block.samples[2] && beatRight == block.samples[3]);
    }
}

TEST (CaptureFifo, HoldsAChunkUntilItIsFullOrTheChannelsOrTransportChange)
{
    const Ramps block (300);
    CaptureFifo fifo;

    fifo.append (block.view(), drop);
    EXPECT_THAT (drainShapes (fifo), ElementsAre());

    for (const auto& view : { block.view(), block.view (1, 2), block.view (1, 0), block.view (1, 0, false) })
        fifo.append (view, drop);

    // The 300 samples held from before and the next 300 make 512 + 88. Each change of layout then
    // releases what was held: 88, 300 and 300. The last block, with the transport stopped, is
    // still being held and so is missing here.
    EXPECT_THAT (drainShapes (fifo), ElementsAre (Shape (512, 2, 2, true), Shape (88, 2, 2, true),
                                                  Shape (300, 1, 2, true), Shape (300, 1, 0, true)));
}

TEST (CaptureFifo, DropsAndCountsWhatFindsNoSlotThenRecovers)
{
    CaptureFifo fifo;
    // After 255 full chunks, 1100 samples are left: 512 + 512 + 76. The 76 count as a dropped
    // chunk too, which makes three. The ramps are gone before the drain, so the fifo has to keep
    // copies.
    fifo.append (Ramps (255 * 512 + 1100).view(), drop);
    EXPECT_EQ (fifo.droppedChunks(), 3);
    EXPECT_EQ (drainShapes (fifo).size(), 255u);

    fifo.append (Ramps (512).view(), drop);
    // The count is a running total: still 3, because this block found a slot.
    EXPECT_EQ (fifo.droppedChunks(), 3);
    EXPECT_EQ (drainShapes (fifo).size(), 1u);
}

TEST (ScopeRing, GivesTheNewestSamplesOldestFirst)
{
    Ramps block (10'000);
    block.samples[0][9998] = std::numeric_limits<float>::infinity();
    std::vector<float> left (10'000), right (10'000);
    ScopeRing scope;

    scope.write (block.view());
    EXPECT_EQ (scope.read (left.data(), right.data(), -1), 0);
    // The newest 8192 of 10,000 samples start at index 1808. The infinity at 9998 lands at 9998 -
    // 1808 = 8190 and has to be read as 0.
    ASSERT_EQ (scope.read (left.data(), right.data(), 10'000), 8192);
    EXPECT_EQ (left[0], 1808.0f);
    EXPECT_EQ (left[8190], 0.0f);
    EXPECT_EQ (right[8191], 1'009'999.0f);

    // With a single main channel, the right side repeats the left.
    scope.write (block.view (1));
    ASSERT_EQ (scope.read (left.data(), right.data(), 1), 1);
    EXPECT_EQ (right[0], 9999.0f);
}

TEST (BlockStatistics, KnowsACopyOfTheVocalAtAnyPositiveGain)
{
    const auto countsAsCopy = [] (int length, float gain)
    {
        Ramps block (length);
        // Only the left sidechain becomes a copy. The right one keeps its own ramp, and the block
        // still has to count.
        std::ranges::transform (block.samples[0], block.samples[2].begin(), [gain] (float x) { return x * gain; });
        BlockStatistics statistics;
        statistics.add (block.view(), 1);
        return statistics.take().exactCopyCount == 1;
    };

    EXPECT_TRUE (countsAsCopy (128, 0.01f));
    // One sample too short to be judged, although the copy is perfect.
    EXPECT_FALSE (countsAsCopy (127, 1.0f));
    EXPECT_FALSE (countsAsCopy (512, -1.0f));
    EXPECT_FALSE (countsAsCopy (512, 0.0f));
}

TEST (BlockStatistics, RemembersWhenEachBusWasLastAudible)
{
    Ramps block (1);
    BlockStatistics statistics;
    const auto send = [&] (float vocalRight, float beat, std::uint32_t nowMs)
    {
        block.samples[1][0] = vocalRight;
        block.samples[2][0] = beat;
        statistics.add (block.view (2, 1), nowMs);
    };

    send (-0.5f, 0.25f, 100);
    // 0.00009 is too quiet to count as audible, so the vocal keeps its time of 100, while 0.0002
    // on the sidechain moves that one to 200. The peak is that of both blocks, taken without the
    // sign.
    send (0.00009f, 0.0002f, 200);

    EXPECT_EQ (statistics.take().vocalPeak, 0.5f);
    EXPECT_EQ (statistics.lastVocalAudioMs(), 100u);
    EXPECT_EQ (statistics.lastSidechainAudioMs(), 200u);
}
