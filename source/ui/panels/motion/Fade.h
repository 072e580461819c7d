#pragma once

#include "ui/panels/motion/Animation.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Fades a component in and out through its alpha. The component starts hidden, and hides again at alpha 0. */
class Fade
{
public:
    static constexpr float briskRise = 0.085f, gentleRise = 0.06f; ///< alpha per tick

    Fade (juce::Component& componentToFade, float risePerTick);

    void in();
    void out();
    void hideAtOnce();

    /** A fade-out has ended. Called from the timer, so it must not delete the component there and then. */
    std::function<void()> onFadedOut;

private:
    bool step();

    juce::Component& component;
    const float rise;
    float target = 0.0f;
    Animation animation { [this] (double) { return step(); } };
};
