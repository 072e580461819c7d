/*
 * Reduces the weighted pairs to one loudness per 10 ms block for each signal and keeps the blocks
 * in a ring. Once a frame the ring is correlated, and the result moves the state between deciding,
 * vocalCopy and beat. A frame without sidechain samples changes nothing until ten have passed in a
 * row; then the state returns to none and the ring is emptied.
 */
#include "analysis/frames/SidechainClassifier.h"

#include "analysis/dsp/Samples.h"

#include <cmath>

namespace
{
constexpr double blockSeconds = 0.01;
constexpr float audibleDb = -75.0f;
constexpr int minimumPairs = 300;         // three seconds in which both signals are audible
constexpr double leastVariation = 1.0e-9; // a level that never moves has no correlation to speak of
constexpr int framesUntilGone = 10;

// A first decision takes less evidence than a change of mind.
constexpr double firstCopyFrom = 0.75, firstBeatBelow = 0.6;
constexpr double laterCopyFrom = 0.85, laterBeatBelow = 0.5;

// Between the two thresholds the state stands. A correlation of 0.8 turns deciding into vocalCopy
// but leaves beat alone, and 0.55 turns deciding into beat but leaves vocalCopy alone.
SidechainState decide (SidechainState state, double correlation)
{
    const auto undecided = state == SidechainState::deciding;

    if (correlation >= (undecided ? firstCopyFrom : laterCopyFrom))
        return SidechainState::vocalCopy;

    return correlation < (undecided ? firstBeatBelow : laterBeatBelow) ? SidechainState::beat : state;
}
} // namespace

void SidechainClassifier::prepare (double sampleRate)
{
    *this = {};
    clock = BlockClock::lasting (blockSeconds, sampleRate);
}

void SidechainClassifier::process (std::span<const DoublePair> weighted) noexcept
{
    const auto add = [&] (std::size_t begin, std::size_t end)
    {
        auto sums = blockSums;

        for (auto i = begin; i < end; ++i)
            sums += weighted[i] * weighted[i];

        blockSums = sums;
    };

    clock.advance (weighted.size(), add, [this] (std::size_t) { closeBlock(); });
}

void SidechainClassifier::closeBlock() noexcept
{
    const auto meanDb = [this] (double sum)
    { return samples::powerDb (sum / static_cast<double> (clock.getLength())); };

    history[historyWrite] = { meanDb (blockSums.first()), meanDb (blockSums.second()) };
    historyWrite = (historyWrite + 1) % history.size();
    historyCount = std::min (historyCount + 1, history.size());
    blockSums = {};
}

void SidechainClassifier::finishFrame (bool sidechainSeen) noexcept
{
    silentFrames = sidechainSeen ? 0 : std::min (silentFrames + 1, framesUntilGone);

    if (silentFrames == framesUntilGone)
    {
        state = SidechainState::none;
        historyWrite = historyCount = 0;
    }

    if (! sidechainSeen)
        return;

    // Has to precede the decision, so that a new sidechain is judged by the first pair of
    // thresholds.
    if (state == SidechainState::none)
        state = SidechainState::deciding;

    // With too few audible pairs, both the state and the last correlation stay as they are.
    if (const auto measured = correlate())
    {
        correlation = static_cast<float> (*measured);
        state = decide (state, *measured);
    }
}

std::optional<double> SidechainClassifier::correlate() const noexcept
{
    int pairs = 0;
    double sumV = 0.0, sumB = 0.0, sumVV = 0.0, sumBB = 0.0, sumVB = 0.0;

    // Until the ring is full the written blocks are the first historyCount ones. Their order in
    // time does not matter to the sums.
    for (const auto& block : std::span (history).first (historyCount))
    {
        if (block.vocalDb < audibleDb || block.beatDb < audibleDb)
            continue;

        const double vocal = block.vocalDb, beat = block.beatDb;
        ++pairs;
        sumV += vocal;
        sumB += beat;
        sumVV += vocal * vocal;
        sumBB += beat * beat;
        sumVB += vocal * beat;
    }

    if (pairs < minimumPairs)
        return std::nullopt;

    // The sum of squared distances from the mean: for -20 and -30 dB it is 1300 - 2500 / 2 = 50.
    const auto vocalVariation = sumVV - sumV * sumV / pairs;
    const auto beatVariation = sumBB - sumB * sumB / pairs;

    // Avoids a division by zero. A result of 1 makes decide choose vocalCopy, so a steady level is
    // not taken for a beat.
    if (vocalVariation <= leastVariation || beatVariation <= leastVariation)
        return 1.0;

    return (sumVB - sumV * sumB / pairs) / std::sqrt (vocalVariation * beatVariation);
}
