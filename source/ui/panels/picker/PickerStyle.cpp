/*
 * Small painting helpers that give the picker's sections the same inks, headers, captions and
 * rings. They keep no state.
 */
#include "ui/panels/picker/PickerStyle.h"

namespace picker
{
juce::Colour keyInk (bool lit, float restingAlpha)
{
    return colour (Role::text).withAlpha (lit ? 1.0f : restingAlpha);
}

void paintHeader (juce::Graphics& g, Area row, const juce::String& title, const juce::String& note, juce::Colour ink)
{
    constexpr float gap = 10.0f;
    const auto font = boldFont (10.5f);

    drawLabel (g, title, row, font, ink.withAlpha (0.92f));
    // The note starts 10 pixels after the measured title, so the width must be taken with the font
    // that drew the title.
    drawLabel (g, note, row.withTrimmedLeft (textWidth (font, title) + gap), regularFont (9.5f),
               colour (Role::dimText));
}

void paintRowCaption (juce::Graphics& g, Area box, const juce::String& caption)
{
    drawLabel (g, caption, box, boldFont (9.5f), colour (Role::dimText));
}

void paintRing (juce::Graphics& g, Area key, float radius, juce::Colour ink, float thickness)
{
    g.setColour (ink);
    // The line is centred on the rectangle's edge. Moving it in by 0.75 keeps a ring up to 1.5
    // thick inside the key, and so inside the area repainted on hover.
    g.drawRoundedRectangle (key.reduced (0.75f), radius, thickness);
}

void paintSqueezed (juce::Graphics& g, const juce::String& text, Area box, const juce::Font& font, juce::Colour ink,
                    juce::Justification justification)
{
    constexpr float minimumScale = 0.75f;
    drawFittedLabel (g, text, box.toNearestInt(), font, ink, minimumScale, justification);
}
} // namespace picker
