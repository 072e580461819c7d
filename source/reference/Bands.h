#pragma once

#include <array>

/** The three ways in which the spectrum is divided. The reference data, the analysers and the displays all use these.
 */
namespace bands
{
constexpr int numThirds = 30;

/** One value for each third-octave band, lowest first. */
using Curve = std::array<float, numThirds>;

/** The nominal third-octave centres of ISO 266. */
inline constexpr Curve centresHz { 25,   31.5f, 40,   50,   63,   80,   100,   125,   160,   200,
                                   250,  315,   400,  500,  630,  800,  1000,  1250,  1600,  2000,
                                   2500, 3150,  4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000 };

/** The broad regions in which tone is scored. Region i reaches from edge i to edge i + 1. */
constexpr int numRegions = 8;
inline constexpr std::array<double, numRegions + 1> regionEdgesHz { 20, 80, 200, 500, 1000, 2000, 5000, 8000, 16000 };

/** The octaves in which the vocal is held against the beat. */
constexpr int numMaskingOctaves = 8;
inline constexpr std::array<double, numMaskingOctaves + 1> maskingEdgesHz { 40,   100,  200,  400,  800,
                                                                            1600, 3200, 6400, 12800 };
} // namespace bands
