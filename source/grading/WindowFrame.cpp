/*
 * Extends a measured frame with values derived once, when the frame enters the window: powers,
 * loudness, histogram limits and a stereo image for each band. The images come from summed
 * products of left and right, so no samples are needed. The constructor copies the measurements
 * first and derives everything else from that copy.
 */
#include "grading/WindowFrame.h"

#include "grading/Statistics.h"

#include <algorithm>
#include <numeric>

namespace
{
constexpr double narrowestSideToMidDb = -40.0;
constexpr double widestSideToMidDb = 10.0;

float levelOfPair (double ll, double rr, int samples)
{
    // A frame without samples is divided by 1 instead of 0.
    return (float) statistics::decibelsOfPower ((ll + rr) / (2.0 * std::max (samples, 1)));
}

WindowFrame::Image imageOf (double ll, double rr, double lr, int samples)
{
    WindowFrame::Image image;
    image.levelDb = levelOfPair (ll, rr, samples);

    // Written as a negation so that NaN fails too. The level is already set and stays valid.
    if (! (ll > 0.0 && rr > 0.0 && std::isfinite (ll + rr + lr)))
        return image;

    // Energies of (L - R) / 2 and (L + R) / 2. With ll = rr = 1 and lr = 0.5, side is 0.25 and mid
    // 0.75, which gives -4.8 dB. Identical channels reach the floor and are clamped to -40 dB.
    const auto side = std::max (WindowFrame::smallestEnergy, (ll + rr - 2.0 * lr) * 0.25);
    const auto mid = std::max (WindowFrame::smallestEnergy, (ll + rr + 2.0 * lr) * 0.25);

    image.usable = true;
    image.correlation = (float) (lr / std::sqrt (ll * rr));
    image.sideToMidDb = (float) std::clamp (10.0 * std::log10 (side / mid), narrowestSideToMidDb, widestSideToMidDb);
    image.leftEnergy = (float) ll;
    image.rightEnergy = (float) rr;
    return image;
}
} // namespace

WindowFrame::WindowFrame (const FrameStats& measured, std::int32_t placeOnTimeline) : FrameStats (measured)
{
    frameIndex = placeOnTimeline;
    rmsPower = statistics::powerOfDecibels (rmsDb);
    loudness = statistics::loudnessOfPower (vocalKPower);

    // A negative power means no beat, and beatLoudness then keeps its default.
    hasBeat = beatKPower >= 0.0f && statistics::loudnessOfPower (beatKPower) > absoluteGateLufs;

    if (hasBeat)
        beatLoudness = statistics::loudnessOfPower (beatKPower);

    for (const auto& slice : spectrumSlices())
        loudestSliceRms = std::max (loudestSliceRms, slice.rms);

    histogramTotal = std::accumulate (levelHistogram.begin(), levelHistogram.end(), 0);
    highestBin = numHistogramBins - 1;

    // Stops at bin 0 for an empty histogram as well; histogramTotal tells the two cases apart.
    while (highestBin > 0 && levelHistogram[(std::size_t) highestBin] == 0)
        --highestBin;

    image = { imageOf (sumLL, sumRR, sumLR, sampleCount), imageOf (sumLLLow, sumRRLow, sumLRLow, sampleCount),
              imageOf (sumLLMid, sumRRMid, sumLRMid, sampleCount),
              imageOf (sumLLHigh, sumRRHigh, sumLRHigh, sampleCount) };
}

float stereoLevelDb (const FrameStats& frame)
{
    return levelOfPair (frame.sumLL, frame.sumRR, frame.sampleCount);
}
