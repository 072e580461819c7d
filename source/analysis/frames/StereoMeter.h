#pragma once

#include "analysis/dsp/Filters.h"
#include "analysis/frames/AudioRun.h"
#include "grading/FrameStats.h"

/** Sums the products of left and right, whole and in three bands, from which width and phase are judged. */
class StereoMeter
{
public:
    void prepare (double sampleRate);
    void reset() noexcept;
    void process (const AudioRun&) noexcept;

    /** Writes the results of a whole frame and starts the next. */
    void finishFrame (FrameStats&) noexcept;

private:
    struct Products
    {
        void add (DoublePair sample) noexcept
        {
            squares += sample * sample;
            cross += sample.first() * sample.second();
        }

        void moveTo (float& sumLL, float& sumRR, float& sumLR) noexcept;

        DoublePair squares;
        double cross = 0.0;
    };

    TwoSectionFilter<DoublePair> lowPass, highPass;
    BandPassFilter bandPass;
    Products full, low, mid, high;
};
