/*
 * Keeps the newest vocal in a ring of atomics. write() stores the samples first and then releases
 * the new position, which read() acquires, so the samples behind that position are visible to the
 * reader.
 */
#include "analysis/capture/ScopeRing.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr auto relaxed = std::memory_order_relaxed;

float finiteOrZero (float sample)
{
    return std::isfinite (sample) ? sample : 0.0f;
}
} // namespace

void ScopeRing::write (const AudioView& block)
{
    if (block.main.empty())
        return;

    const auto* left = block.main.front();
    const auto* right = block.main.back();
    const auto numSamples = block.numSamples;
    auto position = scopeWritePos.load (relaxed);

    for (int i = 0; i < numSamples; ++i)
    {
        scopeLeft[position].store (finiteOrZero (left[i]), relaxed);
        scopeRight[position].store (finiteOrZero (right[i]), relaxed);
        position = (position + 1) & indexMask;
    }

    scopeWritePos.store (position, std::memory_order_release);
}

int ScopeRing::read (float* left, float* right, int count) const
{
    const auto numSamples = (unsigned) std::clamp (count, 0, capacity);
    // This may wrap below zero, which the mask puts right because the capacity is a power of two:
    // position 10 less 100 samples lands on index 8102.
    const auto oldest = scopeWritePos.load (std::memory_order_acquire) - numSamples;

    for (unsigned i = 0; i < numSamples; ++i)
    {
        left[i] = scopeLeft[(oldest + i) & indexMask].load (relaxed);
        right[i] = scopeRight[(oldest + i) & indexMask].load (relaxed);
    }

    return (int) numSamples;
}
