#pragma once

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

    /** Judges the next frame by its mean-square level, that of the loudest frame in the window, and whether the
        transport ran during it. */
    Outcome judge (float levelDb, float loudestInWindowDb, bool playing);

private:
    bool isTailAfterStop (bool quiet, bool playing);

    int quietRun = 0;
    int quietWhileStopped = 0;
    bool lastPlaying = false;
    bool afterStop = false;
};
