#pragma once

#include "analysis/dsp/BlockClock.h"
#include "analysis/dsp/DoublePair.h"
#include "grading/FrameStats.h"

#include <optional>
#include <span>

/** Tells a beat on the sidechain from the vocal itself, which hosts often route there.

    It correlates the loudness of the two signals over the last six seconds: a copy of the vocal rises and falls with
    the vocal, and a beat does not.
*/
class SidechainClassifier
{
public:
    /** Also forgets everything heard so far. */
    void prepare (double sampleRate);

    /** Takes K-weighted samples, the vocal first in each pair and the sidechain second. */
    void process (std::span<const DoublePair> weighted) noexcept;

    /** Decides again. Call it once a frame, saying whether the frame had any sidechain samples. */
    void finishFrame (bool sidechainSeen) noexcept;

    SidechainState getState() const noexcept { return state; }
    float getCorrelation() const noexcept { return correlation; }

private:
    struct Loudness
    {
        float vocalDb = 0.0f, beatDb = 0.0f;
    };

    void closeBlock() noexcept;
    std::optional<double> correlate() const noexcept;

    BlockClock clock;
    DoublePair blockSums;
    std::array<Loudness, 600> history; // one for every 10 ms
    std::size_t historyWrite = 0, historyCount = 0;
    SidechainState state = SidechainState::none;
    int silentFrames = 0;
    float correlation = 0.0f;
};
