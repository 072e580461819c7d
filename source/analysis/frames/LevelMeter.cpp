/*
 * Folds the left channel of each run into a sum of squares, a peak and a histogram, and stores the
 * run's magnitudes beside them. When the frame ends, these become levels in dB, capped counts and
 * a clipping figure, and everything is cleared. Clearing keeps the capacity reserved in prepare,
 * so frames no longer than that need no allocation while audio runs.
 */
#include "analysis/frames/LevelMeter.h"

#include "analysis/frames/HistogramBins.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr float quietestClip = 0.01f;      // -40 dBFS
constexpr float clipShare = 0.995f;        // of the frame's maximum
constexpr std::size_t shortestClipRun = 4; // samples

// Caps instead of wrapping: 70000 gives 65535, where a bare cast would give 4464.
std::uint16_t saturated (std::size_t count)
{
    return static_cast<std::uint16_t> (std::min<std::size_t> (count, std::numeric_limits<std::uint16_t>::max()));
}

float levelDb (double amplitude)
{
    return amplitude > 0.0 ? static_cast<float> (20.0 * std::log10 (amplitude)) : FrameStats::silenceDb;
}

std::size_t countSamplesInRuns (std::span<const float> magnitudes, float threshold)
{
    std::size_t total = 0, run = 0;

    for (const auto magnitude : magnitudes)
    {
        run = magnitude >= threshold ? run + 1 : 0;

        // The fourth sample brings in the three before it, and later ones add one each: a run of 6
        // counts 4 + 1 + 1, a run of 3 counts nothing.
        if (run >= shortestClipRun)
            total += run == shortestClipRun ? run : 1;
    }

    return total;
}
} // namespace

void LevelMeter::prepare (std::size_t frameLength)
{
    magnitudes.reserve (frameLength);
}

void LevelMeter::reset() noexcept
{
    sumOfSquares = 0.0;
    peak = 0.0f;
    histogram.fill (0);
    magnitudes.clear();
}

void LevelMeter::process (const AudioRun& run) noexcept
{
    const auto& bins = HistogramBins::shared();

    for (std::size_t i = 0; i < run.length; ++i)
    {
        const auto level = std::abs (run.left[i]);
        sumOfSquares += static_cast<double> (level) * level;
        peak = std::max (peak, level);
        ++histogram[bins.binOf (level)];
    }

    magnitudes.insert (magnitudes.end(), run.magnitude.data(), run.magnitude.data() + run.length);
}

void LevelMeter::finishFrame (FrameStats& frame) noexcept
{
    frame.sampleCount = saturated (magnitudes.size());
    frame.rmsDb = levelDb (std::sqrt (sumOfSquares / static_cast<double> (magnitudes.size())));
    frame.peakDb = levelDb (peak);
    std::transform (histogram.begin(), histogram.end(), frame.levelHistogram.begin(), saturated);
    frame.maxAbs = juce::FloatVectorOperations::findMaximum (magnitudes.data(), magnitudes.size());

    // In a quieter frame clipRunSamples stays as the caller set it.
    if (frame.maxAbs > quietestClip)
        frame.clipRunSamples = saturated (countSamplesInRuns (magnitudes, clipShare * frame.maxAbs));

    reset();
}
