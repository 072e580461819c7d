#pragma once

#include "analysis/capture/AudioView.h"

#include <array>
#include <atomic>

/** The newest samples of the vocal, for the window to draw. Neither side locks, so a copy taken during a write may
    mix samples from before and after that block, which no eye can see. */
class ScopeRing
{
public:
    static constexpr int capacity = 8192;

    /** Audio thread. Mono goes to both sides; samples that are not finite become 0. */
    void write (const AudioView& block);

    /** Any thread. Copies the newest count samples (capacity at most), oldest first, and returns how many. */
    int read (float* left, float* right, int count) const;

private:
    static constexpr unsigned indexMask = capacity - 1;

    std::array<std::atomic<float>, capacity> scopeLeft {}, scopeRight {};
    std::atomic<unsigned> scopeWritePos { 0 };
};
