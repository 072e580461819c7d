/*
 * Paints a dot, the word CLIP and the share of clipped samples in one row, laid out from the
 * display's right edge leftwards so that a longer number pushes the label and dot aside.
 */
#include "ui/displays/dynamics/ClipBadge.h"

#include "grading/NumberText.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/look/UiPrefs.h"

void paintClipBadge (juce::Graphics& g, juce::Rectangle<float> display, float clipPercent)
{
    // In percent, so the badge turns to its alert colours above one clipped sample in 5000.
    constexpr float audiblePercent = 0.02f;
    constexpr auto label = "CLIP";

    const auto clipped = clipPercent > audiblePercent;
    // Small shares get a second decimal: 0.04 would otherwise read as 0.0%.
    const auto value = numbers::fixed (clipPercent, clipPercent < 0.1f ? 2 : 1) + "%";
    const auto labelFont = boldFont (10.0f);
    const auto numberFont = boldFont (11.0f);
    const auto labelWidth = textWidth (labelFont, label);
    const auto valueWidth = textWidth (numberFont, value);

    const auto y = UiPrefs::get().legends ? 30.0f : 12.0f;
    const auto valueX = display.getRight() - 14.0f - valueWidth;
    const auto labelX = valueX - 6.0f - labelWidth;
    const auto alert = colour (Role::alert);

    plot::paintDot (g, { labelX - 9.5f, y + 7.0f }, clipped ? alert : colour (Role::surfaceLit).brighter (0.3f), 7.0f,
                    13.0f, clipped ? 0.3f : 0.0f);

    drawLabel (g, label, { labelX, y, labelWidth + 2.0f, 14.0f }, labelFont, alertOr (Role::dimText, clipped));
    drawLabel (g, value, { valueX - 1.0f, y, valueWidth + 2.0f, 14.0f }, numberFont,
               clipped ? alert : colour (Role::text).withAlpha (0.85f), juce::Justification::centredRight);
}
