#pragma once

#include <juce_core/juce_core.h>

namespace lane
{
/** Put one at the top of paint(): it folds the time that the paint took into an average, in milliseconds. */
class PaintTimer
{
public:
    explicit PaintTimer (float& averageToUpdate) : averageMs (averageToUpdate) {}

    ~PaintTimer()
    {
        averageMs = folded (averageMs, static_cast<float> (juce::Time::getMillisecondCounterHiRes() - startMs));
    }

    /** A paint counts for a tenth, and is capped, so that one stall doesn't halve the frame rate. */
    static float folded (float average, float paintMs)
    {
        return average + (std::min (average * 3.0f + 2.0f, paintMs) - average) * 0.1f;
    }

private:
    float& averageMs;
    const double startMs = juce::Time::getMillisecondCounterHiRes();

    JUCE_DECLARE_NON_COPYABLE (PaintTimer)
};
} // namespace lane
