#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

/** Finds a sample's bin in FrameStats::levelHistogram without taking a logarithm.

    The bits of a positive float rise with its value, so its exponent and the top of its mantissa pick a cell of a
    table. A cell is narrower than a bin (under 0.07 dB) and so holds one bin edge at most: one comparison with that
    edge gives exactly the bin that the logarithm would.
*/
class HistogramBins
{
public:
    /** Built on first use and read-only afterwards. */
    static const HistogramBins& shared();

    /** The magnitude must not be negative. */
    std::size_t binOf (float magnitude) const noexcept
    {
        const auto bits = std::clamp (std::bit_cast<std::uint32_t> (magnitude), lowestBits, highestBits);
        const auto& cell = cells[(bits - lowestBits) >> cellShift];
        return cell.firstBin + (bits >= cell.nextBinBits ? 1u : 0u);
    }

private:
    HistogramBins();

    static constexpr auto lowestBits = std::bit_cast<std::uint32_t> (1.0f / 16384.0f); // -84 dB, in the first bin
    static constexpr auto highestBits = std::bit_cast<std::uint32_t> (1.0f);           // in the last bin
    static constexpr int cellShift = 16;                                               // leaves 128 cells an octave

    struct Cell
    {
        std::uint32_t firstBin, nextBinBits;
    };

    std::array<Cell, ((highestBits - lowestBits) >> cellShift) + 1> cells;
};
