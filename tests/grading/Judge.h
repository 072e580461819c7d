#pragma once

#include "grading/RollingStats.h"

#include <gmock/gmock.h>

namespace test
{
/** A frame of a steady stereo vocal whose every list holds this level, with a flat spectrum and no beat. */
FrameStats steadyFrame (float levelDb = -20.0f);

/** Statistics whose percentiles are those of a normal distribution. */
WseStats normalStats (float median, float sigma);

/** A window to fill with made-up frames, and references with round numbers to judge it against, at one sigma.

    The hits have a crest factor of 16 dB and a flat spectrum, from which 80 % stray by up to 2 dB and 90 % by up to 3.
    They have no other metrics until a test adds them.
*/
struct Judge
{
    Judge();

    Judge& add (const FrameStats& frame, int count = 1);

    /** Adds as many frames as these 5 ms levels fill, with a hook to alter each sub-block. */
    Judge& addLevels (const std::vector<float>& levels,
                      const std::function<void (FrameStats&, std::size_t entry, std::size_t subBlock)>& alter = {});

    void setMetric (const char* key, float median, float sigma);

    LaneVerdict verdict() const { return rolling.compute ({ &crest, &vocalLevel, &metrics, &eq, laneKey }); }

    RollingStats rolling;
    CrestStats crest { .median = 16.0f, .p25 = 15.0f, .p75 = 17.0f, .p10 = 14.0f, .p90 = 18.0f, .std = 1.5f };
    LevelWindow vocalLevel;
    WseReference metrics;
    EqReference eq;
    juce::String laneKey = "ALL";
};

std::vector<std::string> kindsOf (const std::vector<Finding>& findings);

/** Appends this many copies of a level. */
inline void hold (std::vector<float>& levels, float levelDb, std::size_t count)
{
    levels.insert (levels.end(), count, levelDb);
}
} // namespace test
