#pragma once

#include "grading/FramePoint.h"

#include <vector>

/** The lines of the LEVEL plot, one value per history point. Nothing is averaged or faded across a gap in the frames.
 */
struct LevelSeries
{
    LevelSeries() = default;
    explicit LevelSeries (std::vector<FramePoint> history);

    bool hasBeat() const;

    std::vector<FramePoint> points;
    std::vector<float> vocalLine;  // one-second loudness, held while it fades out
    std::vector<float> vocalAlpha; // its visibility, 0 to 1
    std::vector<float> beatLine;   // one-second loudness, gaps filled from the nearest measurement
    std::vector<float> beatBand;   // the same over two seconds: the steadier base of the hit band
    std::vector<float> beatAlpha;

private:
    void addVocalRun (int first, int last);
    void addBeatRun (int first, int last);
};
