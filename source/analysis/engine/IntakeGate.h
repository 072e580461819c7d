#pragma once

#include <cstddef>
#include <deque>

/** Decides which frames enter the grading window, so that neither a long pause nor a tail that rings on after the
    transport has stopped pushes the singing out of it. */
class IntakeGate
{
public:
    enum class Outcome
    {
        accept,
        drop,
        dropButKeepTime ///< a pause in playback: not stored, but the timeline moves on
    };

    /** windowFrames is the capacity of the window that the accepted frames go into. */
    explicit IntakeGate (size_t windowFrames) : capacity (windowFrames) {}

    /** Judges the next frame by its mean-square level and by whether the transport ran during it. */
    Outcome judge (float levelDb, bool playing);

    /** To be called whenever the window is emptied. */
    void reset() { *this = IntakeGate (capacity); }

private:
    bool isQuiet (float levelDb) const;
    bool isTailAfterStop (bool quiet, bool playing);
    Outcome accept (float levelDb);

    size_t capacity;
    std::deque<float> windowLevelsDb;
    int quietRun = 0;
    int quietWhileStopped = 0;
    bool lastPlaying = false;
    bool afterStop = false;
};
