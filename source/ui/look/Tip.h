#pragma once

#include <juce_graphics/juce_graphics.h>

// What a display shows under the pointer, and the number texts that go in it.

namespace lane
{
struct Tip
{
    juce::String title {}; ///< no tip is drawn while this is empty
    juce::String detail {};
    bool alert = false;

    bool operator== (const Tip&) const = default;
};

/** Where the card goes: above and to the right of the point where there is room, and always inside bounds. */
juce::Rectangle<float> tipArea (juce::Point<float> point, const Tip& tip, juce::Rectangle<float> bounds);

void drawTip (juce::Graphics& g, juce::Point<float> point, const Tip& tip, juce::Rectangle<float> bounds);

/** A ring around the hovered point. */
void drawMark (juce::Graphics& g, juce::Point<float> point, bool alert);

/** "+2.5", "0.0", "-2.5". */
juce::String signedNumber (double value, int decimals);

/** "+2.5 dB". */
juce::String signedDb (double value, int decimals);

/** "-1.5 to +3.0 dB". */
juce::String signedDbRange (double low, double high, int decimals);

/** "now", "2.3 s ago". */
juce::String agoText (double seconds);
} // namespace lane
