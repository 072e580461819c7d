#pragma once

#include "analysis/dsp/Filters.h"
#include "analysis/frames/AudioRun.h"
#include "analysis/frames/SidechainClassifier.h"

/** Measures the K-weighted power of the vocal and, when the sidechain carries a beat, of both octave by octave. */
class LoudnessMeter
{
public:
    void prepare (double sampleRate);

    /** Keeps what is known about the sidechain: the routing does not change because the history was cleared. */
    void reset() noexcept;

    void process (const AudioRun&) noexcept;

    /** Writes the results of a whole frame and starts the next. */
    void finishFrame (FrameStats&, std::size_t frameLength) noexcept;

private:
    /** The vocal is first in each pair and the beat second. */
    using Pairs = std::span<const DoublePair>;

    /** The same band-pass twice over, for skirts steep enough to keep a bass drum out of its neighbours. */
    struct Octave
    {
        BandPassFilter firstPass, secondPass;
    };

    struct Sums
    {
        double vocal = 0.0, beat = 0.0;
        std::array<DoublePair, FrameStats::numBands> octaves;
        bool sidechainSeen = false;
    };

    void weighVocal (const AudioRun&) noexcept;
    Pairs weighVocalAndBeat (const AudioRun&) noexcept;
    void measureOctaves (Pairs) noexcept;

    TwoSectionFilter<double> vocalWeighting, beatWeighting;
    std::array<Octave, FrameStats::numBands> octaves;
    SidechainClassifier classifier;
    Sums sums;
    AudioRun::Samples<DoublePair> weighted, halfFiltered;
};
