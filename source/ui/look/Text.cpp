/*
 * Gives the interface's fonts and header colours, and measures and draws single lines with them.
 * Measured widths are cached for each thread; the drawing functions set the font and colour on the
 * Graphics and leave them set.
 */
#include "ui/look/Text.h"

#include "ui/look/Palette.h"

#include <tuple>

juce::Font regularFont (float height)
{
    return CustomLookAndFeel::getPluginFont (height, false);
}

juce::Font boldFont (float height)
{
    return CustomLookAndFeel::getPluginFont (height, true);
}

float textWidth (const juce::Font& font, const juce::String& text)
{
    if (text.isEmpty())
        return 0.0f;

    // Shaping is slow, and the same few labels are measured again on every frame.
    using Key = std::tuple<juce::String, juce::String, juce::String, float, float, float, int>;
    // One cache per thread needs no lock. The key must hold every font property that affects the
    // width, or two fonts would share one result.
    thread_local juce::LruCache<Key, float> widths;

    return widths.get ({ text, font.getTypefaceName(), font.getTypefaceStyle(), font.getHeight(),
                         font.getExtraKerningFactor(), font.getHorizontalScale(), (int) font.getMetricsKind() },
                       [&] (const Key&) { return juce::GlyphArrangement::getStringWidth (font, text); });
}

void drawLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box, const juce::Font& font,
                juce::Colour ink, juce::Justification justification)
{
    g.setFont (font);
    g.setColour (ink);
    g.drawText (text, box, justification, false);
}

void drawFittedLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box, const juce::Font& font,
                      juce::Colour ink, float minimumScale, juce::Justification justification)
{
    g.setFont (font);
    g.setColour (ink);
    // The 1 is the maximum number of lines, so the text is squeezed rather than wrapped.
    g.drawFittedText (text, box, justification, 1, minimumScale);
}

juce::String rightArrow()
{
    // Decoded explicitly, because a String made from a plain char literal expects ASCII.
    return juce::String::fromUTF8 ("→");
}

juce::String withLinkArrow (const juce::String& text)
{
    return text + "  " + rightArrow();
}

juce::Font captionFont()
{
    // The kerning is a share of the font height: 0.1 of 9.5 adds about one unit after each letter.
    return boldFont (9.5f).withExtraKerningFactor (0.1f);
}

juce::Font valueFont()
{
    return boldFont (11.0f).withExtraKerningFactor (0.07f);
}

HeaderColours headerColours (bool hovered)
{
    // Only the value responds to the pointer. The caption comes from the palette, so fetch these
    // anew for each paint.
    return { colour (Role::dimText), white (hovered ? 1.0f : 0.92f), white (0.65f) };
}
