#pragma once

#include "playback/Offline.h"
#include "playback/SteppedWindow.h"
#include "support/signals/Song.h"

namespace bench
{
/** A window on a processor that has heard a song. */
struct Scene
{
    Scene() { playback::playOffline (processor, signals::song (heardSeconds)); }

    static constexpr double heardSeconds = 40.0;

    LaneAudioProcessor processor;
    playback::SteppedWindow window { processor };
};
} // namespace bench
