#pragma once

#include "ui/editor/frames/VblankPacer.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The window's frame clock: one call for each displayed frame. It follows the display's vertical blank, and falls
    back on a timer while none arrives. Message thread only. */
class FrameDriver : private juce::Timer
{
public:
    /** The callback gets the frame's time on the high-resolution millisecond clock. */
    FrameDriver (juce::Component& window, std::function<void (double)> frameCallback, double framesPerSecond);
    ~FrameDriver() override { stopTimer(); }

    double vblankPeriodMs() const { return pacer.vblankPeriodMs(); }

    double targetIntervalMs;

private:
    void onVblank (double timestampSeconds);
    void timerCallback() override;

    const std::function<void (double)> onFrame;
    VblankPacer pacer;
    double lastVblankMs = -1.0e9;
    bool inFallback = false;
    juce::VBlankAttachment attachment;
};
