#pragma once

#include "analysis/capture/AudioView.h"
#include "analysis/engine/AnalysisSnapshot.h"
#include "analysis/engine/IntakeGate.h"
#include "analysis/frames/FrameAnalyzer.h"
#include "analysis/tone/LTASAnalyzer.h"

/** Audio in, verdict out: the two analysers, the intake gate and the two-minute window.
    It has no thread, lock or clock of its own, so one thread at a time may use it. */
class AnalysisEngine
{
public:
    /** Starts afresh at this rate. The lane, which may be null, supplies the tone bands. */
    void prepare (double sampleRate, const Lane* lane);

    /** Forgets all that was heard. */
    void reset();

    /** The lane that the live tone block is aligned to. It may be null, and must outlive its use. */
    void setLane (const Lane* lane);

    /** The user's setting: 0, 1, 2 for 1.5, 4, 8 seconds. */
    void setToneAverage (int toneAverage);

    /** Measures a chunk and takes the frames it completes into the window; true if the timeline advanced.
        Samples that are not finite, or absurdly large, count as silence. */
    bool analyse (const AudioView& chunk);

    /** Grades the window. This is costly. */
    AnalysisSnapshot grade (const RollingStats::References& references, float toleranceSigma, bool rawMode);

    const RollingStats& window() const { return rolling; }

    /** Its readSnapshot() and lastSignalMs may be used from any thread, at any time. */
    const LTASAnalyzer& tone() const { return toneAnalyser; }

private:
    bool takeFrame (const FrameStats& frame);

    RollingStats rolling;
    IntakeGate gate;
    LTASAnalyzer toneAnalyser;
    FrameAnalyzer frameAnalyser;
    FrameStats poppedFrame;
};
