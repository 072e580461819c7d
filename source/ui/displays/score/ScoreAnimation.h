#pragma once

#include <optional>

/** The number that the dial shows: it counts up to a first score, eases to later ones, and sinks to 0 without one. */
class ScoreAnimation
{
public:
    /** Clamped to 0..100; nothing while there is no score. */
    void setTarget (std::optional<int> score);

    /** Call once per frame. True while the shown value is on its way. */
    bool advance (double nowMs);

    bool hasScore() const { return target.has_value(); }
    float shown() const { return value; }

private:
    void countUp (double nowMs);
    void ease (double dtSeconds);

    std::optional<int> target;
    float value = 0.0f;
    bool animating = false, countingUp = false;
    std::optional<double> countUpStartMs;
    double lastStepMs = 0.0;
};
