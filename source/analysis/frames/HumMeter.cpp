/*
 * Every two seconds of audio, compares the spectrum at each hum frequency with its neighbourhood
 * and stores the ratios in the current frame. The long transform gives bins narrow enough to tell
 * a steady tone from what surrounds it.
 */
#include "analysis/frames/HumMeter.h"

#include <cmath>

namespace
{
constexpr int sizeAt44k1 = 16384, smallestSize = 8192, largestSize = 131072;
constexpr double secondsBetweenChecks = 2.0;

// Distances from the hum's own bin. The gap between the peak and its surroundings is where the window leaks.
constexpr int peakReach = 1, surroundingsFrom = 5, surroundingsTo = 15;
constexpr double magnitudeFloor = 1.0e-10;
} // namespace

void HumMeter::prepare (double sampleRate)
{
    const auto size = SlidingSpectrum::sizeFor (sampleRate, sizeAt44k1, smallestSize, largestSize);
    const auto hop = static_cast<int> (std::nearbyint (secondsBetweenChecks * sampleRate));
    spectrum.prepare (sampleRate, size, hop, SlidingSpectrum::Window::symmetricHann);
}

void HumMeter::process (std::span<const float> mono, FrameStats& frame) noexcept
{
    const auto check = [&] (std::size_t)
    {
        const auto powers = spectrum.transform();
        // Most frames see no check, so this marks those whose ratios were measured.
        frame.humValid = true;

        for (std::size_t i = 0; i < frame.humRatio.size(); ++i)
            frame.humRatio[i] = ratioAt (FrameStats::humHz[i], powers);
    };

    spectrum.push (mono, check);
}

float HumMeter::ratioAt (double hz, std::span<const float> powers) const noexcept
{
    // With 16384 points at 44.1 kHz a bin is about 2.69 Hz wide, so 50 Hz falls in bin 19. The
    // peak is sought in bins 18 to 20, the surroundings in 4 to 14 and 24 to 34.
    const auto centre = static_cast<int> (std::lround (hz / spectrum.getBinHz()));
    const auto binsAt = [&] (int from, int to) {
        return BinRange { centre + from, centre + to + 1 }.within (spectrum.allBins());
    };

    auto peakPower = 0.0f;

    for (const auto power : binsAt (-peakReach, peakReach).in (powers))
        peakPower = std::max (peakPower, power);

    const auto below = binsAt (-surroundingsTo, -surroundingsFrom);
    const auto above = binsAt (surroundingsFrom, surroundingsTo);
    // Divides by the bins left after clipping to the spectrum, and by at least 1 if none are.
    const auto surroundings = (below.sumOfMagnitudesIn (powers) + above.sumOfMagnitudesIn (powers))
                              / std::max (1, below.size() + above.size());

    // The root turns power into magnitude, to match the surroundings. The floor makes digital
    // silence give 0 instead of 0 / 0.
    return static_cast<float> (std::sqrt (peakPower) / (surroundings + magnitudeFloor));
}
