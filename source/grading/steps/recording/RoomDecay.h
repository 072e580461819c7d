#pragma once

#include "grading/steps/Pass.h"

namespace grading
{
/** For each phrase that stops, the milliseconds its level takes to fall 20 dB. */
std::vector<float> measureRoomDecays (const Pass& pass);
} // namespace grading
