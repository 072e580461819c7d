#pragma once

#include "grading/FrameWindow.h"

namespace grading
{
/** The level at which a take's peaks were cut off, if they were: its highest sample, at whatever level it sits now.
    A flat stretch in a quieter frame is just the shape of the wave.
*/
class ClipCeiling
{
public:
    /** A smaller share of flat-topped samples is not worth a word. */
    static constexpr float toleratedPercent = 0.02f;

    explicit ClipCeiling (const FrameWindow& window) : ceiling (largest (window, &WindowFrame::maxAbs, 0.0f)) {}

    int clippedSamplesOf (const FrameStats& frame) const
    {
        return ceiling > lowestCeiling && frame.maxAbs >= nearCeiling * ceiling ? frame.clipRunSamples : 0;
    }

private:
    static constexpr float lowestCeiling = 0.01f;
    static constexpr float nearCeiling = 0.995f;

    float ceiling;
};
} // namespace grading
