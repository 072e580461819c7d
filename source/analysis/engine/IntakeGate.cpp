#include "analysis/engine/IntakeGate.h"

#include <algorithm>

namespace
{
constexpr float quietBelowDb = -60.0f;
constexpr float quietUnderLoudestDb = 40.0f;
constexpr int quietFramesKept = 30;       // three seconds: room for the tail of a phrase and the noise floor
constexpr int quietFramesEndingTail = 10; // after a second of quiet, sound without the transport is someone singing
} // namespace

IntakeGate::Outcome IntakeGate::judge (float levelDb, float loudestInWindowDb, bool playing)
{
    const auto quiet = levelDb < quietBelowDb || levelDb < loudestInWindowDb - quietUnderLoudestDb;

    if (isTailAfterStop (quiet, playing))
        return Outcome::drop;

    quietRun = quiet ? std::min (quietRun, quietFramesKept) + 1 : 0;

    if (quietRun <= quietFramesKept)
        return Outcome::accept;

    return playing ? Outcome::dropButKeepTime : Outcome::drop;
}

bool IntakeGate::isTailAfterStop (bool quiet, bool playing)
{
    if (lastPlaying && ! playing)
    {
        afterStop = true;
        quietWhileStopped = 0;
    }

    lastPlaying = playing;

    if (playing || (! quiet && quietWhileStopped == quietFramesEndingTail))
        afterStop = false;
    else if (quiet && quietWhileStopped < quietFramesEndingTail)
        ++quietWhileStopped;

    return afterStop;
}
