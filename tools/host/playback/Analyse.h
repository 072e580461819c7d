#pragma once

#include "analysis/engine/AnalysisEngine.h"
#include "playback/TakePlayer.h"

namespace playback
{
/** Starts the engine afresh and gives it the whole take, on this thread and without a processor around it.
    For those who need more of the analysis than a snapshot holds.
*/
void analyse (AnalysisEngine& engine, const Take& take, const Progress& progress = {});
} // namespace playback
