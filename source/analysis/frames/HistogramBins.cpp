/*
 * Fills the lookup table once, by taking the logarithm at each cell's start and searching for the
 * bin edge inside the cell.
 */
#include "analysis/frames/HistogramBins.h"

#include "grading/FrameStats.h"

#include <cmath>

namespace
{
std::uint32_t binByLogarithm (std::uint32_t bits)
{
    const auto db = 20.0f * std::log10 (std::bit_cast<float> (bits));
    const auto bin = static_cast<int> ((db - FrameStats::histogramFloorDb) / FrameStats::histogramStepDb);
    return static_cast<std::uint32_t> (std::clamp (bin, 0, FrameStats::numHistogramBins - 1));
}

/** Bisects for the first value that is in a higher bin than begin is; end when there is none. */
std::uint32_t findNextBin (std::uint32_t begin, std::uint32_t end)
{
    const auto bin = binByLogarithm (begin);

    // Throughout, begin lies in the starting bin, and end is in a higher one or still the original
    // end. A cell of 65536 values takes 16 halvings.
    while (end - begin > 1)
    {
        const auto middle = begin + (end - begin) / 2;
        (binByLogarithm (middle) > bin ? end : begin) = middle;
    }

    return end;
}
} // namespace

const HistogramBins& HistogramBins::shared()
{
    static const HistogramBins bins;
    return bins;
}

HistogramBins::HistogramBins()
{
    auto begin = lowestBits;

    for (auto& cell : cells)
    {
        const auto end = begin + (1u << cellShift);
        // Without an edge inside, nextBinBits is the next cell's start, which no value in this
        // cell reaches, so binOf() adds nothing.
        cell = { binByLogarithm (begin), findNextBin (begin, end) };
        begin = end;
    }
}
