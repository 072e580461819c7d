/*
 * Moves the component's alpha towards `target` by a fixed amount per tick, whatever time has
 * passed. The alpha is itself the state of the fade, so in() and out() can take over from each
 * other halfway without a jump.
 */
#include "ui/panels/motion/Fade.h"

namespace
{
constexpr float fallPerTick = 0.11f, closeEnough = 0.001f;
} // namespace

Fade::Fade (juce::Component& componentToFade, float risePerTick) : component (componentToFade), rise (risePerTick)
{
    hideAtOnce();
}

void Fade::in()
{
    target = 1.0f;
    component.setVisible (true);
    animation.start();
}

void Fade::out()
{
    target = 0.0f;
    animation.start();
}

void Fade::hideAtOnce()
{
    animation.stop();
    target = 0.0f;
    component.setAlpha (0.0f);
    component.setVisible (false);
}

bool Fade::step()
{
    // At alpha 0.5 a target of 0 gives 0.39, and at 0.05 it gives 0 without overshooting.
    const auto alpha = std::clamp (target, component.getAlpha() - fallPerTick, component.getAlpha() + rise);
    component.setAlpha (alpha);

    if (std::abs (alpha - target) > closeEnough)
        return true;

    if (target <= 0.0f)
    {
        // Hidden before the callback, which therefore finds the fade complete.
        component.setVisible (false);
        juce::NullCheckedInvocation::invoke (onFadedOut);
    }

    return false;
}
