#pragma once

#include "ui/editor/LaneAudioProcessorEditor.h"

namespace playback
{
/** The plug-in's window on a clock of our own, so that seconds of it pass without waiting. Message thread only. */
class SteppedWindow
{
public:
    explicit SteppedWindow (LaneAudioProcessor& processor) : editor (processor), nowMs (editor.stopFrameClock()) {}

    /** Delivers frames, 16 ms apart, until this much time has passed. */
    void run (double milliseconds);

    /** Delivers one frame, this long after the one before. */
    void step (double gapMs);

    /** The window once every count-up, ease and fade has ended, and the hit strands have arrived. */
    juce::Image settledPicture (float scale = 1.0f);

    LaneAudioProcessorEditor editor;

private:
    double nowMs;
};
} // namespace playback
