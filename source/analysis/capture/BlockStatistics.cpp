/*
 * Measures each block on the audio thread and folds the result into atomics, which take() reads
 * and resets. Both buses go through Bus::add(), and a sidechain is also tested for being the vocal
 * again. The stamps of the last audible block are left alone by take(), unlike the counts, sizes
 * and peaks.
 */
#include "analysis/capture/BlockStatistics.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace
{
constexpr float audibleMagnitude = 1.0e-4f;
constexpr int shortestCopyTest = 128; // fewer samples can look alike by chance
constexpr double leastCopyEnergy = 1.0e-8;
constexpr double leastCopyCorrelation = 0.995;

float magnitudeOf (AudioView::Channels channels, int numSamples)
{
    auto magnitude = 0.0f;

    for (const auto* channel : channels)
    {
        // The lowest sample is negated, so a range of -0.5 to 0.3 gives a magnitude of 0.5.
        const auto range = juce::FloatVectorOperations::findMinAndMax (channel, numSamples);
        magnitude = std::max ({ magnitude, -range.getStart(), range.getEnd() });
    }

    return magnitude;
}

bool sidechainCopiesVocal (const AudioView& block)
{
    if (block.main.empty() || block.numSamples < shortestCopyTest)
        return false;

    double xx = 0.0, yy = 0.0, xy = 0.0;

    for (int i = 0; i < block.numSamples; ++i)
    {
        // Only the first channel of each bus is compared; add() has already made sure that the
        // sidechain has one.
        const double x = block.main[0][i], y = block.sidechain[0][i];
        xx += x * x;
        yy += y * y;
        xy += x * y;
    }

    // Dividing out both energies cancels the gain: a sidechain at half level has xy = 0.5 xx and
    // yy = 0.25 xx, a correlation of 1. An inverted copy gives -1 and does not count.
    return xx > leastCopyEnergy && yy > leastCopyEnergy && xy > leastCopyCorrelation * std::sqrt (xx * yy);
}
} // namespace

void BlockStatistics::add (const AudioView& block, std::uint32_t nowMs)
{
    if (block.numSamples < minBlockSize)
        minBlockSize = block.numSamples;

    if (block.numSamples > maxBlockSize)
        maxBlockSize = block.numSamples;

    vocal.add (block.main, block.numSamples, nowMs);

    if (! block.sidechain.empty())
    {
        ++sidechainBlockCount;
        sidechain.add (block.sidechain, block.numSamples, nowMs);

        if (sidechainCopiesVocal (block))
            ++exactCopyCount;
    }

    ++blockCount;
}

BlockStatistics::Totals BlockStatistics::take()
{
    const Totals fresh;

    // Each exchange reads and resets in a single step, so no count is lost between the two.
    return { .blockCount = blockCount.exchange (fresh.blockCount),
             .sidechainBlockCount = sidechainBlockCount.exchange (fresh.sidechainBlockCount),
             .exactCopyCount = exactCopyCount.exchange (fresh.exactCopyCount),
             .minBlockSize = minBlockSize.exchange (fresh.minBlockSize),
             .maxBlockSize = maxBlockSize.exchange (fresh.maxBlockSize),
             .vocalPeak = vocal.peak.exchange (fresh.vocalPeak),
             .sidechainPeak = sidechain.peak.exchange (fresh.sidechainPeak) };
}

void BlockStatistics::Bus::add (AudioView::Channels channels, int numSamples, std::uint32_t nowMs)
{
    const auto magnitude = magnitudeOf (channels, numSamples);

    if (magnitude > peak)
        peak = magnitude;

    if (magnitude > audibleMagnitude)
        lastAudioMs.store (nowMs, std::memory_order_relaxed);
}
