/*
 * Splits each stereo sample into three bands and sums the squares and the cross product of left
 * and right, for the whole signal and for each band. The sums go to the frame as floats when it
 * ends, while the filters run on, so a new frame does not begin with a settling filter.
 */
#include "analysis/frames/StereoMeter.h"

namespace
{
constexpr int splitOrder = 4;
constexpr double lowSplitHz = 300.0, highSplitHz = 3000.0;
} // namespace

void StereoMeter::prepare (double sampleRate)
{
    lowPass =
        TwoSectionFilter<DoublePair> (designButterworth (splitOrder, lowSplitHz, 0.0, BandType::lowPass, sampleRate));
    bandPass = BandPassFilter (lowSplitHz, highSplitHz, sampleRate);
    highPass =
        TwoSectionFilter<DoublePair> (designButterworth (splitOrder, highSplitHz, 0.0, BandType::highPass, sampleRate));
}

void StereoMeter::reset() noexcept
{
    lowPass.reset();
    bandPass.reset();
    highPass.reset();
    full = low = mid = high = {};
}

void StereoMeter::process (const AudioRun& run) noexcept
{
    const std::span input (run.stereo.data(), run.length);

    for (const auto sample : input)
    {
        full.add (sample);
        low.add (lowPass.process (sample));
        high.add (highPass.process (sample));
    }

    // The band-pass adds to a local copy, which has to be stored back afterwards or the run's
    // middle band is lost.
    auto sums = mid;
    bandPass.process (input, [&sums] (std::size_t, DoublePair sample) { sums.add (sample); });
    mid = sums;
}

void StereoMeter::finishFrame (FrameStats& frame) noexcept
{
    full.moveTo (frame.sumLL, frame.sumRR, frame.sumLR);
    low.moveTo (frame.sumLLLow, frame.sumRRLow, frame.sumLRLow);
    mid.moveTo (frame.sumLLMid, frame.sumRRMid, frame.sumLRMid);
    high.moveTo (frame.sumLLHigh, frame.sumRRHigh, frame.sumLRHigh);
}

// Clears the sums as it hands them over, so a second call would write zeros. Samples of 0.5 and
// -0.5 contribute 0.25, 0.25 and a cross product of -0.25.
void StereoMeter::Products::moveTo (float& sumLL, float& sumRR, float& sumLR) noexcept
{
    sumLL = static_cast<float> (squares.first());
    sumRR = static_cast<float> (squares.second());
    sumLR = static_cast<float> (cross);
    *this = {};
}
