#pragma once

#include "analysis/dsp/SequenceLock.h"
#include "analysis/dsp/SlidingSpectrum.h"
#include "reference/LaneSet.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** Keeps the vocal's long-term average spectrum in third octaves, and publishes it some ten times a second.

    Quiet passages and bursts of sibilance stay out of the average. Samples that are not finite, or absurdly large,
    count as 0.

    readSnapshot() and lastSignalMs are for any thread at any time. Everything else is for one thread at a time, and
    not the audio thread.
*/
class LTASAnalyzer
{
public:
    /** The live tone block: all zero until something has been averaged. */
    struct Snapshot
    {
        bands::Curve longTermDb {};
        bands::Curve longTermLaneDb {}; ///< shifted onto the level of the lane's median
        bands::Curve fastLaneDb {};     ///< the last third of a second, with the same shift
        bands::Curve deviationDb {};    ///< from the lane's median; 0 outside 120 Hz to 12 kHz, or without a lane
        std::int32_t frames = 0;        ///< spectra averaged so far
        bool valid = false;
    };

    /** How long the average is, by mode. */
    static constexpr std::array longTermSeconds { 8.0, 4.0, 1.5 };

    /** The user's tone-averaging setting runs from fast to slow, the modes from slow to fast. */
    static constexpr int modeFor (int toneAverage) { return (int) longTermSeconds.size() - 1 - toneAverage; }

    /** Starts afresh at this rate, with the bands of the lane that is set. Until the first call, audio is ignored. */
    void prepare (double sampleRate);

    /** Forgets the averages and publishes an empty block. */
    void reset() noexcept;

    /** Chooses among longTermSeconds. A change keeps what has been averaged. */
    void setMode (int newMode) noexcept;

    /** The lane that later blocks are aligned to. It may be null, and must outlive its use here. */
    void setLane (const Lane* newLane) noexcept { lane = newLane; }

    /** Takes a chunk of the vocal, of any length. */
    void process (const juce::AudioBuffer<float>& main) noexcept;

    /** The plain mean of every spectrum averaged since the reset. The lanes are made of these. */
    bands::Curve wholeTakeDb() const noexcept;

    /** Copies the latest block and returns whether it is valid. In the rare case that the writer keeps getting in the
        way, it returns false and leaves the result as it was.
    */
    bool readSnapshot (Snapshot& result) const noexcept { return published.read (result) && result.valid; }

    /** juce::Time::getMillisecondCounter() when the vocal was last loud enough to analyse; 0 if not since the reset. */
    std::atomic<std::uint32_t> lastSignalMs { 0 };

private:
    static constexpr std::size_t numBands = bands::numThirds;
    using BandPowers = std::array<double, numBands>;

    void analyse() noexcept;
    bool isEssBurst (const BandPowers& current) const noexcept;
    void addToAverages (const BandPowers& current) noexcept;
    bool isAligned (std::size_t band) const noexcept;
    float offsetToLane (const bands::Curve& longTermDb) const noexcept;
    void publishSnapshot() noexcept;

    SlidingSpectrum spectrum;
    bands::Curve centresHz {};
    std::array<BinRange, numBands> bandBins;
    double hopSeconds = 0.0;

    const Lane* lane = nullptr;
    std::size_t mode = 1;

    BandPowers longTerm {}, fast {}, total {};
    std::int32_t frames = 0;
    SequenceLock<Snapshot> published;
};
