#pragma once

#include "ui/look/Easing.h"
#include "ui/look/Palette.h"

/** Fades in what a promoted product would make of the vocal, while its card is hovered. */
struct PreviewFade
{
    /** True while the amount changes visibly. */
    bool advance (double elapsedSeconds)
    {
        constexpr double fadeSeconds = 0.09;
        constexpr float invisible = 0.005f, visibleChange = 0.001f;

        const auto eased = easing::toward (amount, on ? 1.0f : 0.0f, elapsedSeconds, fadeSeconds);
        const auto before = std::exchange (amount, eased < invisible ? 0.0f : eased);
        return std::abs (amount - before) > visibleChange;
    }

    /** The vocal's own line steps back while the preview shows. */
    float strengthOfOriginal() const { return 1.0f - 0.55f * amount; }
    bool isLabelled() const { return amount > 0.5f; }

    static juce::Colour lineColour() { return white().interpolatedWith (colour (Role::marker), 0.2f); }

    bool on = false;
    float amount = 0.0f;
};
