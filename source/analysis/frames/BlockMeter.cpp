/*
 * Feeds each run to three block clocks of different lengths, which split it wherever a block ends.
 * Samples are added to running sums, and each finished block turns its sums into levels that are
 * appended to the current frame. The sums and filter states carry over from run to run and from
 * frame to frame, so only reset() breaks the continuity.
 */
#include "analysis/frames/BlockMeter.h"

#include <cmath>
#include <utility>

namespace
{
constexpr double subBlockSeconds = 0.005, tenMsSeconds = 0.01, fiftyMsSeconds = 0.05;

constexpr int filterOrder = 2;
constexpr double lowFromHz = 15.0, lowToHz = 100.0; // where plosives thump
constexpr double boxFromHz = 150.0, boxToHz = 400.0;

// Takes a mean square, not an amplitude: 0.01 gives -20 dB. Exactly zero gives the silence value,
// while tiny powers are raised to 1e-30, so the result does not fall below -300 dB.
float blockDb (double power)
{
    constexpr double smallestPower = 1.0e-30;
    return power > 0.0 ? static_cast<float> (10.0 * std::log10 (std::max (power, smallestPower)))
                       : FrameStats::blockSilenceDb;
}

template <std::size_t capacity>
void append (std::array<float, capacity>& list, std::uint8_t& count, float value)
{
    // A full list drops further values instead of writing past its end.
    if (count < capacity)
        list[count++] = value;
}
} // namespace

void BlockMeter::prepare (double sampleRate)
{
    // A second-order low-pass or high-pass is a single section, so front() takes all of it. Run
    // one after the other, the two pass what lies between 15 and 100 Hz.
    const std::array lowSections {
        designButterworth (filterOrder, lowToHz, 0.0, BandType::lowPass, sampleRate).front(),
        designButterworth (filterOrder, lowFromHz, 0.0, BandType::highPass, sampleRate).front()
    };

    lowFilter = TwoSectionFilter<double> (lowSections);
    boxFilter =
        TwoSectionFilter<double> (designButterworth (filterOrder, boxFromHz, boxToHz, BandType::bandPass, sampleRate));
    subClock = BlockClock::lasting (subBlockSeconds, sampleRate);
    tenMs.clock = BlockClock::lasting (tenMsSeconds, sampleRate);
    fiftyMs.clock = BlockClock::lasting (fiftyMsSeconds, sampleRate);
}

void BlockMeter::reset() noexcept
{
    lowFilter.reset();
    boxFilter.reset();
    subClock.restart();
    subBlock = {};
    tenMs.reset();
    fiftyMs.reset();
}

void BlockMeter::PowerBlocks::reset() noexcept
{
    clock.restart();
    sumOfSquares = 0.0;
}

template <typename Close>
void BlockMeter::PowerBlocks::process (const AudioRun& run, Close&& close) noexcept
{
    const auto add = [&] (std::size_t begin, std::size_t end)
    {
        for (auto i = begin; i < end; ++i)
            sumOfSquares += juce::square<double> (run.mono[i]);
    };

    // The exchange hands over the finished sum and zeroes it in one step, so the next block starts
    // empty.
    clock.advance (run.length, add,
                   [&] (std::size_t)
                   { close (std::exchange (sumOfSquares, 0.0) / static_cast<double> (clock.getLength())); });
}

void BlockMeter::process (const AudioRun& run, FrameStats& frame) noexcept
{
    const auto add = [&] (std::size_t begin, std::size_t end) { addToSubBlock (run, begin, end); };
    subClock.advance (run.length, add, [&] (std::size_t) { closeSubBlock (frame); });

    tenMs.process (run, [&] (double power) { append (frame.tenMsDb, frame.tenMsCount, blockDb (power)); });
    // These are kept as linear RMS, not in decibels: a mean square of 0.01 is stored as 0.1.
    fiftyMs.process (run, [&] (double power)
                     { append (frame.fiftyMsRms, frame.fiftyMsCount, static_cast<float> (std::sqrt (power))); });
}

void BlockMeter::addToSubBlock (const AudioRun& run, std::size_t begin, std::size_t end) noexcept
{
    // The filters have memory, so every sample must pass through them once and in order, even when
    // the block's result will not be stored.
    for (auto i = begin; i < end; ++i)
    {
        const double mono = run.mono[i], left = run.left[i];
        subBlock.mono += mono * mono;
        subBlock.left += left * left;
        subBlock.low += juce::square (lowFilter.process (mono));
        subBlock.box += juce::square (boxFilter.process (mono));
        subBlock.leftPeak = std::max (subBlock.leftPeak, std::abs (left));
    }
}

void BlockMeter::closeSubBlock (FrameStats& frame) noexcept
{
    // Emptied before the check for room, so that a block the frame cannot hold does not leak into
    // the next one.
    const auto block = std::exchange (subBlock, {});

    if (frame.subBlockCount == FrameStats::maxSubBlocks)
        return;

    const auto length = static_cast<double> (subClock.getLength());
    // One slot serves all five lists, so equal indices describe the same 5 ms.
    const auto slot = frame.subBlockCount++;
    frame.subMonoDb[slot] = blockDb (block.mono / length);
    frame.subLeftDb[slot] = blockDb (block.left / length);
    // The peak is an amplitude and is squared because blockDb() expects power: 0.5 becomes 0.25,
    // about -6 dB.
    frame.subLeftPeakDb[slot] = blockDb (juce::square (block.leftPeak));
    frame.subLowDb[slot] = blockDb (block.low / length);
    frame.subBoxDb[slot] = blockDb (block.box / length);
}
