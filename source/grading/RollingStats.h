#pragma once

#include "grading/FrameFormat.h"
#include "grading/FramePoint.h"
#include "grading/FrameWindow.h"
#include "grading/LaneReferences.h"
#include "grading/LaneVerdict.h"
#include "grading/steps/Scratch.h"

/** The judge's memory: the last two minutes of accepted frames on a continuous timeline, and the settings they are
    judged with.

    Each measured frame goes to receive(). The caller's gate then chooses accept(), advanceTimeline() or neither.
    One thread at a time may use it, and that includes the const members, which share working memory.
*/
class RollingStats
{
public:
    using References = LaneReferences;

    /** The newest levels, for the read-outs. */
    struct ShortTermLevels
    {
        bool valid = false;
        float peakDb = -120.0f;   ///< over 200 ms
        float rmsDb = -120.0f;    ///< over 300 ms
        float loudness = -120.0f; ///< over 400 ms: the momentary loudness of ITU-R BS.1770
    };

    /** Forgets the take and from now on takes only frames of this generation. The settings stay. */
    void reset (int generation);

    void configure (const FrameFormat& newFormat) { format = newFormat; }

    /** How many standard deviations of the hits count as normal; kept within 0.5 to 4. */
    void setToleranceSigma (float sigma);

    /** Judge the recording itself rather than a finished vocal. */
    bool rawMode = false;

    /** Counts a frame and notes its levels. False for a frame of another generation, which must go no further. */
    bool receive (const FrameStats& frame);

    /** Appends a received frame to the window, at the next place on the timeline. */
    void accept (const FrameStats& frame);

    /** Lets one frame of time pass without storing anything. */
    void advanceTimeline() { ++take.timelineCounter; }

    /** The highest stereoLevelDb() in the window; -200 while it is empty. */
    float loudestStereoLevelDb() const;

    std::uint32_t framesReceived() const { return take.framesReceived; }
    const FrameWindow& window() const { return take.window; }
    const FrameFormat& frameFormat() const { return format; }

    ShortTermLevels shortTermLevels() const;

    /** Replaces the points with those of the last 36 seconds, oldest first. */
    void history (std::vector<FramePoint>& points) const;

    /** Grades the window. With no frames, or a reference missing, nothing in the verdict is valid. */
    LaneVerdict compute (const References& references) const;

private:
    struct RecentLevel
    {
        float peakDb = -120.0f;
        float rmsDb = -120.0f;
        float vocalKPower = 0.0f;
    };

    /** Everything that a reset forgets. */
    struct Take
    {
        FrameWindow window;
        std::int32_t generation = 1;
        std::uint32_t nextSequence = 0;
        std::uint32_t missedFrames = 0;
        std::uint32_t framesReceived = 0;
        std::uint32_t framesAccepted = 0;
        std::uint32_t timelineCounter = 0;
        std::array<RecentLevel, 4> recentLevels {}; ///< newest first
    };

    Take take;
    FrameFormat format;
    float toleranceSigma = 2.0f;
    mutable grading::Scratch scratch;
};
