#pragma once

#include "grading/advice/Wording.h"

/** Each fills in the state, the sentences and the gauge of one tab. */
namespace wording
{
void adviseOnTone (TabAdvice& advice, const Context& context);
void adviseOnDynamics (TabAdvice& advice, const Context& context);
void adviseOnLevel (TabAdvice& advice, const Context& context);
void adviseOnRecording (TabAdvice& advice, const Context& context);
void adviseOnWidth (TabAdvice& advice, const Context& context);
void adviseOnSpace (TabAdvice& advice, const Context& context);
void adviseOnEsses (TabAdvice& advice, const Context& context);
} // namespace wording
