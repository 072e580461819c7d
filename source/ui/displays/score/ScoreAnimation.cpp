/*
 * Moves a shown number towards its target, one step per call of advance. A first score is counted
 * up over a fixed time; later changes and the loss of a score are eased.
 */
#include "ui/displays/score/ScoreAnimation.h"

#include "ui/look/Easing.h"

#include <algorithm>

namespace
{
constexpr double countUpMs = 1400.0, easeSeconds = 0.2;
constexpr float arrivedWithin = 0.05f;
} // namespace

void ScoreAnimation::setTarget (std::optional<int> score)
{
    if (score)
        score = std::clamp (*score, 0, 100);

    if (score == target)
        return;

    // Only gaining or losing a score changes the mode. Another score during the count just moves
    // its goal.
    if (score.has_value() != target.has_value())
    {
        countingUp = score.has_value();
        countUpStartMs.reset();
    }

    target = score;
    animating = true;
}

bool ScoreAnimation::advance (double nowMs)
{
    const auto dtSeconds = easing::takeStep (lastStepMs, nowMs);

    if (! animating)
        return false;

    if (countingUp)
        countUp (nowMs);
    else
        ease (dtSeconds);

    return true;
}

void ScoreAnimation::countUp (double nowMs)
{
    // The clock starts with the first frame, not with setTarget.
    countUpStartMs = countUpStartMs.value_or (nowMs);

    const auto elapsedMs = nowMs - *countUpStartMs;
    value = easing::easedOut (elapsedMs, countUpMs) * static_cast<float> (target.value_or (0));
    // When the count ends, animating stays set: the next frame goes through ease, which settles
    // the value and ends the animation.
    countingUp = elapsedMs < countUpMs;
}

void ScoreAnimation::ease (double dtSeconds)
{
    const auto goal = static_cast<float> (target.value_or (0));
    value = easing::toward (value, goal, dtSeconds, easeSeconds);

    if (std::abs (value - goal) < arrivedWithin)
    {
        value = goal;
        animating = false;
    }
}
