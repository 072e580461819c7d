#pragma once

#include "analysis/dsp/DoublePair.h"
#include "analysis/dsp/FilterDesign.h"

#include <array>
#include <cstddef>
#include <span>

// Filters are small values, silent until they are given a design. Run them with denormals flushed to zero: their state
// decays into that range in the silence after every phrase.

/** One second-order section in transposed direct form II, for a double or for a DoublePair. */
template <typename Sample>
struct Biquad
{
    Sample process (Sample x) noexcept
    {
        const auto y = b0 * x + z1;
        z1 = b1 * x + z2 - a1 * y;
        z2 = b2 * x - a2 * y;
        return y;
    }

    Sample b0 {}, b1 {}, b2 {}, a1 {}, a2 {};
    Sample z1 {}, z2 {};
};

/** Two sections in series: a 4th-order low-pass or high-pass, a 2nd-order band-pass, or the K-weighting.
    A design of fewer sections has the missing ones pass the signal through; one of more has only its first two run.
*/
template <typename Sample>
class TwoSectionFilter
{
public:
    TwoSectionFilter() = default;

    explicit TwoSectionFilter (std::span<const Sos> design)
        : first (sectionOf (sectionAt (design, 0))),
          second (sectionOf (sectionAt (design, 1)))
    {
    }

    Sample process (Sample x) noexcept { return second.process (first.process (x)); }

    void reset() noexcept { first.z1 = first.z2 = second.z1 = second.z2 = {}; }

private:
    static Sos sectionAt (std::span<const Sos> design, std::size_t index)
    {
        return index < design.size() ? design[index] : Sos {};
    }

    static Biquad<Sample> sectionOf (const Sos& sos)
    {
        return { Sample (sos.b0), Sample (sos.b1), Sample (sos.b2), Sample (sos.a1), Sample (sos.a2) };
    }

    Biquad<Sample> first, second;
};

/** A 4th-order Butterworth band-pass for two signals.

    Most of the analysis time is spent here. Every numerator of this design is {1, 0, -1} once the gain is taken out,
    which leaves two multiplications a section in place of five. The sections are in direct form II, which is the
    quickest for this numerator and, in double precision, as exact as any.
*/
class BandPassFilter
{
public:
    BandPassFilter() = default;

    BandPassFilter (double lowHz, double highHz, double sampleRate)
    {
        const auto design = designButterworth (order, lowHz, highHz, BandType::bandPass, sampleRate);
        gain = DoublePair (design.front().b0);

        for (std::size_t i = 0; i < order; ++i)
            poles[i] = { DoublePair (-design[i].a1), DoublePair (-design[i].a2) };
    }

    /** Filters a block and calls output (index, sample) for each result. */
    template <typename Output>
    void process (std::span<const DoublePair> input, Output&& output) noexcept
    {
        auto [first, second, third, fourth] = states; // local, so that they stay in registers

        for (std::size_t i = 0; i < input.size(); ++i)
        {
            auto sample = first.process (gain * input[i], poles[0]);
            sample = second.process (sample, poles[1]);
            sample = third.process (sample, poles[2]);
            output (i, fourth.process (sample, poles[3]));
        }

        states = { first, second, third, fourth };
    }

    void reset() noexcept { states = {}; }

private:
    static constexpr std::size_t order = 4;

    struct Poles
    {
        DoublePair minusA1, minusA2;
    };

    struct State
    {
        DoublePair process (DoublePair x, const Poles& section) noexcept
        {
            const auto w = x + section.minusA2 * w2 + section.minusA1 * w1;
            const auto y = w - w2;
            w2 = w1;
            w1 = w;
            return y;
        }

        DoublePair w1, w2;
    };

    DoublePair gain;
    std::array<Poles, order> poles;
    std::array<State, order> states;
};
