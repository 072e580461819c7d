#pragma once

#include "grading/steps/Scratch.h"
#include "grading/steps/Tracks.h"

#include <optional>

namespace grading
{
/** A place where singing stops. Positions are sub-blocks from the start of the window. */
struct PhraseEnding
{
    std::size_t fallStart = 0; ///< the level has slipped 1.5 dB
    std::size_t drop = 0;      ///< it has fallen 6 dB
    std::size_t nextOnset = 0; ///< it rises again; the end of the track if it does not within 1.5 s
    float phraseDb = 0.0f;
    bool complete = false; ///< enough audio follows for its tail to be known in full
};

/** The level of a take in 5 ms sub-blocks, smoothed over 65 ms so that single cycles and consonants do not show. */
class PhraseTrack
{
public:
    static constexpr std::size_t subBlockMs = 5;

    /** Keeps lists of the scratch for as long as it lives. The levels may not be empty. */
    PhraseTrack (std::span<const float> levels, float loudestDb, Scratch& scratch);

    std::vector<PhraseEnding> findEndings() const;

    /** The level this long after the drop, relative to the phrase, unless the next phrase has begun by then. */
    std::optional<float> tailDb (const PhraseEnding& ending, std::size_t afterMs) const;

    /** From the drop until the level is 20 dB under the phrase, if it gets there. */
    std::optional<float> decayMs (const PhraseEnding& ending) const;

    /** The level from 100 ms before the drop on, relative to the phrase; NaN from the next phrase on. */
    void drawDecay (const PhraseEnding& ending, std::span<float> curve) const;

private:
    struct Fall
    {
        std::optional<std::size_t> drop, onset;
    };

    Fall followFall (std::size_t start, float phraseDb) const;

    LentList<float> smooth;
    StretchMeans means;
};
} // namespace grading
