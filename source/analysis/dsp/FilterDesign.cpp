/*
 * Computes second-order sections for Butterworth filters and for the K-weighting. The Butterworth
 * path warps the corners, places the analogue poles, maps each to the z plane and keeps one
 * section for each mirrored pair, while the gain is gathered over all the poles and put in the
 * first section. The K-weighting path puts the warped corner straight into closed formulas.
 */
#include "analysis/dsp/FilterDesign.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace
{
using Complex = std::complex<double>;
constexpr auto pi = std::numbers::pi;

constexpr double bilinearScale = 4.0; // z = (4 + s) / (4 - s)

// The tangent makes up for the bilinear transform's squeezing of frequencies, so the corner lands
// exactly at hz: 12 kHz at 48 kHz gives tan (pi / 4) = 1. A NaN fails the comparison and takes the
// fallback too.
double warp (double hz, double sampleRate)
{
    constexpr double nyquist = 0.5, fallbackCorner = 0.49; // any closer and the filter would ring for seconds

    const auto corner = hz / sampleRate;
    return std::tan (pi * (corner < nyquist ? corner : fallbackCorner));
}

struct AnalogueFilter
{
    std::vector<Complex> poles;
    int zerosAtOrigin = 0;
    double gain = 1.0;
};

AnalogueFilter designAnalogue (int order, double omega1, double omega2, BandType type)
{
    const auto bandwidth = omega2 - omega1;

    AnalogueFilter filter;
    filter.zerosAtOrigin = type == BandType::lowPass ? 0 : order;

    // For order 4, k is -3, -1, 1, 3, which gives angles of ±67.5 and ±22.5 degrees. The minus
    // sign below turns these poles into the left half plane, where they are stable.
    for (int k = 1 - order; k < order; k += 2)
    {
        const auto prototype = -std::polar (1.0, k * pi / (2 * order));

        if (type == BandType::lowPass)
        {
            filter.poles.push_back (omega1 * prototype);
            filter.gain *= omega1;
        }
        else if (type == BandType::highPass)
        {
            // No gain factor here: with as many zeros at the origin as poles, the gain far above
            // the corner is already 1.
            filter.poles.push_back (omega1 / prototype);
        }
        else
        {
            // Each prototype pole p becomes the two roots of s² - bandwidth * p * s + omega1 *
            // omega2, which is why a band-pass has twice the poles.
            const auto middle = 0.5 * bandwidth * prototype;
            const auto spread = std::sqrt (middle * middle - omega1 * omega2);
            filter.poles.push_back (middle + spread);
            filter.poles.push_back (middle - spread);
            filter.gain *= bandwidth;
        }
    }

    return filter;
}

// A low-pass has both zeros at z = -1 (half the sample rate), a high-pass both at z = 1 (0 Hz),
// and a band-pass one at each.
Sos numeratorOf (BandType type)
{
    if (type == BandType::bandPass)
        return { 1.0, 0.0, -1.0 };

    return { 1.0, type == BandType::lowPass ? 2.0 : -2.0, 1.0 };
}

/** The poles of an analogue resonance at the warped frequency k, and the a0 they were divided by. */
struct Resonance
{
    Resonance (double k, double q)
        : a0 (1.0 + k / q + k * k),
          a1 (2.0 * (k * k - 1.0) / a0),
          a2 ((1.0 - k / q + k * k) / a0)
    {
    }

    // a0 must stay declared first, because the initialisers of a1 and a2 divide by it.
    double a0, a1, a2;
};

Sos designKShelf (double sampleRate)
{
    constexpr double cornerHz = 1681.974450955533, gainDb = 3.99984385397, q = 0.7071752369554193;
    constexpr double midpointExponent = 0.499666774155;

    const auto k = warp (cornerHz, sampleRate);
    const auto high = std::pow (10.0, gainDb / 20.0);
    const auto middle = std::pow (high, midpointExponent) * k / q;
    const auto [a0, a1, a2] = Resonance (k, q);

    // The gain is 1 at 0 Hz and equals high, about 1.585, at half the sample rate.
    return { (high + middle + k * k) / a0, 2.0 * (k * k - high) / a0, (high - middle + k * k) / a0, a1, a2 };
}

Sos designKHighPass (double sampleRate)
{
    constexpr double cornerHz = 38.13547087602444, q = 0.5003270373238773;

    // The standard leaves this numerator unscaled.
    const Resonance poles (warp (cornerHz, sampleRate), q);
    return { 1.0, -2.0, 1.0, poles.a1, poles.a2 };
}
} // namespace

std::vector<Sos> designButterworth (int order, double f1, double f2, BandType type, double sampleRate)
{
    const auto omega1 = bilinearScale * warp (f1, sampleRate);
    const auto omega2 = bilinearScale * warp (f2, sampleRate);

    // Two corners beyond half the sample rate both fall back to 0.49 and leave no band. The result
    // still has order sections, since BandPassFilter indexes that many.
    if (type == BandType::bandPass && omega2 <= omega1)
        return std::vector<Sos> (static_cast<std::size_t> (order), Sos { .b0 = 0.0 });

    const auto analogue = designAnalogue (order, omega1, omega2, type);
    Complex gain = analogue.gain * std::pow (bilinearScale, analogue.zerosAtOrigin);
    std::vector<Sos> sections;

    for (const auto pole : analogue.poles)
    {
        // Must run for mirrored poles as well, or the product would not come out real.
        gain /= bilinearScale - pole;

        // A pole below the real axis is the mirror image of one above, and shares its section.
        if (const auto z = (bilinearScale + pole) / (bilinearScale - pole); z.imag() >= 0.0)
        {
            auto& section = sections.emplace_back (numeratorOf (type));
            // Multiplying out a pole and its mirror image gives z² - 2 Re z + |z|²; a pole at 0.5
            // + 0.5i gives a1 = -1 and a2 = 0.5.
            section.a1 = -2.0 * z.real();
            section.a2 = std::norm (z);
        }
    }

    // BandPassFilter reads its whole gain from the first b0, so the gain must not be spread over
    // the sections.
    for (auto* coefficient : { &sections.front().b0, &sections.front().b1, &sections.front().b2 })
        *coefficient *= gain.real();

    return sections;
}

std::vector<Sos> designKWeighting (double sampleRate)
{
    return { designKShelf (sampleRate), designKHighPass (sampleRate) };
}
