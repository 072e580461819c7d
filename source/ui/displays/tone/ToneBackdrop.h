#pragma once

#include "ui/displays/tone/ToneAxes.h"
#include "ui/displays/tone/ToneCurves.h"

/** What lies behind the singer's curves on the TONE tab, and is cached: grid, corridor, overlay, labels and legend. */
struct ToneBackdrop
{
    void drawOverlay (juce::Graphics&) const;

    /** Changes when the picture would, with the curves taken to 0.02 dB so that the end of an ease is not redrawn. */
    std::uint64_t contentKey() const;

    ToneAxes axes;
    const Lane* lane; // may be null
    const CorridorCurves& corridor;
    const OverlayCurve& overlay;
    const HitStrands& database;
    float averagingSeconds;
};
