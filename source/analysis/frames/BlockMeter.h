#pragma once

#include "analysis/dsp/BlockClock.h"
#include "analysis/dsp/Filters.h"
#include "analysis/frames/AudioRun.h"
#include "grading/FrameStats.h"

/** Measures levels in blocks of 5, 10 and 50 ms. Blocks run on across frames; each joins the frame in which it ends. */
class BlockMeter
{
public:
    void prepare (double sampleRate);
    void reset() noexcept;
    void process (const AudioRun&, FrameStats&) noexcept;

    std::size_t getSubBlockLength() const noexcept { return subClock.getLength(); }

private:
    /** Blocks of which only the mean square is wanted. */
    struct PowerBlocks
    {
        template <typename Close>
        void process (const AudioRun&, Close&& close) noexcept;
        void reset() noexcept;

        BlockClock clock;
        double sumOfSquares = 0.0;
    };

    struct SubBlock
    {
        double mono = 0.0, left = 0.0, low = 0.0, box = 0.0; // sums of squares
        double leftPeak = 0.0;
    };

    void addToSubBlock (const AudioRun&, std::size_t begin, std::size_t end) noexcept;
    void closeSubBlock (FrameStats&) noexcept;

    TwoSectionFilter<double> lowFilter, boxFilter;
    BlockClock subClock;
    SubBlock subBlock;
    PowerBlocks tenMs, fiftyMs;
};
