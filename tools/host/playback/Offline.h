#pragma once

#include "analysis/LaneAudioProcessor.h"
#include "playback/TakePlayer.h"

namespace playback
{
/** Bounces the take through the processor and returns the result at its end, judged by the processor's settings.
    The processor remembers earlier takes at the same rate, until its requestReset(). */
inline std::shared_ptr<const AnalysisSnapshot> playOffline (LaneAudioProcessor& processor, const Take& take,
                                                            const Progress& progress = {})
{
    bounce (processor, take, progress);
    return processor.finishAnalysis();
}
} // namespace playback
