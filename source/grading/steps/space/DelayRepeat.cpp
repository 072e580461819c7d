/*
 * Finds the lag at which the loudness of a take best repeats itself. Pairs of levels are averaged
 * into 10 ms steps, floored and centred on their mean, and the autocorrelation at each lag is
 * divided by the energy at lag zero. The highest peak that stands clear of the valleys on both
 * sides gives the delay and its strength. Short or constant input gives no result.
 */
#include "grading/steps/space/DelayRepeat.h"

#include "grading/steps/Tracks.h"

#include <numeric>

namespace grading
{
namespace
{
constexpr int stepMs = 10;

// In steps
constexpr std::size_t longestEnvelope = 6000;
// At the longest lag of 60 steps, 121 steps still leave 61 products to sum.
constexpr std::size_t shortestEnvelope = 121;
constexpr std::size_t shortestLag = 5;
constexpr std::size_t longestLag = 60;

constexpr float envelopeRangeDb = 40.0f;
constexpr double minimumProminence = 0.05;

using Correlations = std::array<double, longestLag - shortestLag + 1>;

/** The level in 10 ms steps, about its mean. */
std::span<const double> envelopeOf (std::span<const float> levels, float floorDb, ScratchLoan<double>& storage)
{
    const auto pairs = levels.size() / 2;
    const auto envelope = storage.roomFor (std::min (pairs, longestEnvelope));
    // Old levels are skipped two at a time: of 13000 levels, 6500 pairs, the first 1000 levels are
    // passed over.
    const auto used = levels.subspan (2 * (pairs - envelope.size()));

    for (std::size_t i = 0; i < envelope.size(); ++i)
        envelope[i] = std::max (floorDb, (used[2 * i] + used[2 * i + 1]) / 2.0f);

    const auto mean = std::reduce (envelope.begin(), envelope.end()) / (double) envelope.size();

    for (auto& level : envelope)
        level -= mean;

    return envelope;
}

// The lag may not exceed the length, or the unsigned count wraps. The sum is not divided by the
// count, so longer lags, having fewer products, come out slightly lower.
double autocorrelation (std::span<const double> x, std::size_t lag)
{
    // Separate sums, which the compiler may keep in vector registers.
    std::array<double, 8> sums {};
    const auto count = x.size() - lag;
    std::size_t i = 0;

    for (; i + sums.size() <= count; i += sums.size())
        for (std::size_t k = 0; k < sums.size(); ++k)
            sums[k] += x[i + k] * x[i + k + lag];

    for (; i < count; ++i)
        sums[0] += x[i] * x[i + lag];

    return std::accumulate (sums.begin(), sums.end(), 0.0);
}

/** The lowest value passed on the way from a peak to higher ground, or to the end. */
template <typename Iterator>
double valleyBeside (Iterator peak, Iterator end)
{
    return *std::min_element (peak, std::find_if (peak, end, [height = *peak] (double r) { return r > height; }));
}

bool isProminentPeak (const Correlations& r, std::size_t k)
{
    if (! (r[k] > r[k - 1] && r[k] >= r[k + 1]))
        return false;

    const auto peak = r.begin() + (std::ptrdiff_t) k;
    // The reversed iterator starts on the peak itself, so neither valley search is ever empty. A
    // peak of 0.40 with valleys of 0.30 and 0.37 rises only 0.03 above the higher one and is
    // refused.
    const auto left = valleyBeside (std::make_reverse_iterator (peak + 1), r.rend());
    return r[k] - std::max (left, valleyBeside (peak, r.end())) >= minimumProminence;
}
} // namespace

std::optional<DelayRepeat> findDelayRepeat (std::span<const float> levels, float loudestDb, ScratchPool<double>& pool)
{
    if (levels.size() / 2 < shortestEnvelope)
        return std::nullopt;

    auto storage = pool.borrow();
    const auto envelope = envelopeOf (levels, loudestDb - envelopeRangeDb, storage);
    const auto energy = autocorrelation (envelope, 0);

    if (energy <= 0.0)
        return std::nullopt;

    Correlations r {};

    for (std::size_t k = 0; k < r.size(); ++k)
        r[k] = autocorrelation (envelope, shortestLag + k) / energy;

    std::optional<std::size_t> best;

    // The first and last lags only serve as neighbours, because a peak needs a value on each side.
    // Index 20 stands for lag 25, or 250 ms.
    for (std::size_t k = 1; k + 1 < r.size(); ++k)
        if (isProminentPeak (r, k) && (! best || r[k] > r[*best]))
            best = k;

    if (! best)
        return std::nullopt;

    return DelayRepeat { (int) (shortestLag + *best) * stepMs, (float) r[*best] };
}
} // namespace grading
