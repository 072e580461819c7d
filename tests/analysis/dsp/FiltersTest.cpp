/*
 * Checks the filter designs and the filters that run them against a closed formula. One helper
 * computes the ideal Butterworth gain, another evaluates the designed sections on the unit circle,
 * and the two must agree. The running filters are fed sines of amplitude 1, and the gain is read
 * back from the energy of the output once it has settled.
 */
#include "analysis/dsp/Filters.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace
{
constexpr auto pi = std::numbers::pi;

struct Design
{
    int order;
    double f1, f2;
    BandType type;
};

constexpr Design designs[] { { 4, 300, 0, BandType::lowPass },     { 4, 3000, 0, BandType::highPass },
                             { 2, 100, 0, BandType::lowPass },     { 2, 15, 0, BandType::highPass },
                             { 2, 150, 400, BandType::bandPass },  { 4, 40, 100, BandType::bandPass },
                             { 4, 300, 3000, BandType::bandPass }, { 4, 6400, 12800, BandType::bandPass } };

/** The textbook magnitude, on the bilinear transform's frequency axis. */
double butterworthGain (const Design& design, double hz, double rate)
{
    const auto w = std::tan (pi * hz / rate), w1 = std::tan (pi * design.f1 / rate),
               w2 = std::tan (pi * design.f2 / rate);
    // The band-pass case maps the lower edge to -1 and the upper edge to +1, so both land 3 dB
    // down; the even power below drops the sign.
    const auto x = design.type == BandType::lowPass    ? w / w1
                   : design.type == BandType::highPass ? w1 / w
                                                       : (w * w - w1 * w2) / (w * (w2 - w1));
    return 1.0 / std::sqrt (1.0 + std::pow (x, 2 * design.order));
}

double gainOf (const std::vector<Sos>& sections, double hz, double rate)
{
    // One sample of delay at this frequency. Sections run in series, so their gains multiply.
    const auto delay = std::polar (1.0, -2.0 * pi * hz / rate);
    auto gain = 1.0;

    for (const auto& s : sections)
        gain *= std::abs ((s.b0 + delay * (s.b1 + delay * s.b2)) / (1.0 + delay * (s.a1 + delay * s.a2)));

    return gain;
}

bool isStable (const Sos& section)
{
    return std::abs (section.a2) < 1.0 && std::abs (section.a1) < 1.0 + section.a2;
}
} // namespace

TEST (Filters, DesignsMeetTheButterworthResponse)
{
    for (const auto rate : { 44100.0, 96000.0, 384000.0 })
    {
        for (const auto& design : designs)
        {
            const auto sections = designButterworth (design.order, design.f1, design.f2, design.type, rate);

            // The ratio is compared, not the difference: the 6400 to 12800 Hz design has a gain
            // near 4e-13 at 10 Hz, where an absolute tolerance would accept almost anything.
            for (auto hz = 10.0; hz < 20000.0; hz *= 1.3)
                EXPECT_NEAR (gainOf (sections, hz, rate) / butterworthGain (design, hz, rate), 1.0, 1.0e-5)
                    << design.f1 << " Hz filter at " << hz << " Hz, rate " << rate;
        }
    }
}

TEST (Filters, StayStableWhenTheSampleRateIsTooLowForTheirCorners)
{
    // At 500 Hz half the rate is 250 Hz, below many of the corners. At 1.2 MHz a 15 Hz corner is
    // 1/80000 of the rate, which puts poles very close to the unit circle.
    for (const auto rate : { 500.0, 1234.0, 2500.0, 5000.0, 6000.0, 1200000.0 })
    {
        auto sections = designKWeighting (rate);

        for (const auto& design : designs)
            for (const auto& section : designButterworth (design.order, design.f1, design.f2, design.type, rate))
                sections.push_back (section);

        EXPECT_TRUE (std::all_of (sections.begin(), sections.end(), isStable)) << rate;
    }
}

TEST (Filters, TheBandPassFiltersEachHalfOfAPairOnItsOwn)
{
    constexpr double rate = 48000.0, insideHz = 250.0, outsideHz = 600.0;
    constexpr Design design { 4, 200, 400, BandType::bandPass };
    std::vector<DoublePair> second;

    // One second holds whole cycles of both tones, so the buffer can be played twice without a
    // jump.
    for (int i = 0; i < rate; ++i)
        second.emplace_back (std::sin (2 * pi * insideHz * i / rate), std::sin (2 * pi * outsideHz * i / rate));

    BandPassFilter filter (design.f1, design.f2, rate);
    DoublePair energy;
    filter.process (second, [] (std::size_t, DoublePair) {}); // to settle
    filter.process (second, [&] (std::size_t, DoublePair sample) { energy += sample * sample; });

    // A sine of amplitude A has the energy A * A * rate / 2 over a second, so this recovers A. The
    // expected gains are about 1.0 and 0.034, far enough apart to show any mixing of the halves.
    EXPECT_NEAR (std::sqrt (2 * energy.first() / rate), butterworthGain (design, insideHz, rate), 1.0e-8);
    EXPECT_NEAR (std::sqrt (2 * energy.second() / rate), butterworthGain (design, outsideHz, rate), 1.0e-8);
}

TEST (Filters, ASectionMissingFromTheDesignPassesTheSignalThrough)
{
    constexpr double rate = 48000.0;
    constexpr Design design { 2, 1000, 0, BandType::lowPass };
    const auto oneSection = designButterworth (design.order, design.f1, design.f2, design.type, rate);
    ASSERT_EQ (oneSection.size(), 1u);

    for (const auto hz : { 200.0, 1000.0, 4000.0 })
    {
        TwoSectionFilter<double> filter (oneSection);
        auto energy = 0.0;

        for (int i = 0; i < 2 * rate; ++i)
        {
            const auto y = filter.process (std::sin (2 * pi * hz * i / rate));

            if (i >= rate) // once it has settled
                energy += y * y;
        }

        EXPECT_NEAR (std::sqrt (2 * energy / rate), butterworthGain (design, hz, rate), 1.0e-8) << hz << " Hz";
    }

    // With both sections missing the output must equal the input exactly, not just nearly.
    TwoSectionFilter<double> noSections (std::span<const Sos> {});

    for (const auto x : { 0.5, -0.25, 1.0 })
        EXPECT_EQ (noSections.process (x), x);
}
