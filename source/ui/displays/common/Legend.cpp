/*
 * Lays legend entries out in one row by passing each entry's left end on as the next one's right
 * end, so the first item in the list sits furthest right.
 */
#include "ui/displays/common/Legend.h"

#include "ui/look/Palette.h"
#include "ui/look/Text.h"
#include "ui/look/UiPrefs.h"

namespace
{
/** Draws one entry that ends at `right`, and returns where the next one to its left ends. */
float legendItem (juce::Graphics& g, float right, float centreY, const LegendItem& item)
{
    const auto font = regularFont (9.0f);
    const auto width = textWidth (font, item.text);
    const auto left = right - width;

    drawLabel (g, item.text, { left, centreY - 7.0f, width + 2.0f, 14.0f }, font,
               colour (Role::dimText).brighter (0.2f));

    g.setColour (item.colour);
    g.fillEllipse (left - 10.0f, centreY - 3.0f, 6.0f, 6.0f);
    // The dot spans 10 to 4 pixels left of the text, so 22 leaves 12 pixels between it and the
    // next entry's text.
    return left - 22.0f;
}
} // namespace

void paintLegend (juce::Graphics& g, juce::Rectangle<float> display, const std::vector<LegendItem>& items)
{
    if (! UiPrefs::get().legends)
        return;

    auto right = display.getRight() - 14.0f;

    for (const auto& item : items)
        right = legendItem (g, right, display.getY() + 12.0f, item);
}
