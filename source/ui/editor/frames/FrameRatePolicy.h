#pragma once

#include "grading/TabId.h"

#include <juce_graphics/juce_graphics.h>

/** Halves the frame rate while painting is slow or the host keeps the message thread busy, and reports in the
    diagnostics log how the window fares. It is handed all times. */
class FrameRatePolicy
{
public:
    /** A little over 60 and 30, so that thinning a 60 Hz display rounds the right way. */
    static constexpr double fullRate = 62.0, halfRate = 31.0;

    struct Frame
    {
        double nowMs;
        double gapMs;          // since the frame before; 0 for the first
        double vblankPeriodMs; // 0 when unknown
        float paintMs;
        TabId tab = TabId::tone;
        juce::Rectangle<int> window {};
    };

    void addFrame (const Frame&);
    double framesPerSecond() const { return heavy || busy ? halfRate : fullRate; }

    /** A line for the diagnostics log, without the instance's tag. */
    std::function<void (const juce::String&)> onLog;

private:
    struct Tally
    {
        double startMs = 0.0;
        int frames = 0, lateFrames = 0;
        double paintMs = 0.0, worstGapMs = 0.0;
    };

    void count (const Frame&, bool late);
    void followHostLoad (double nowMs, bool late);
    juce::String tallyLine (const Frame&) const;
    void log (const juce::String& line) const { juce::NullCheckedInvocation::invoke (onLog, line); }

    Tally tally;
    float lateShare = 0.0f;
    bool heavy = false, busy = false;
    std::optional<double> calmSinceMs;
};
