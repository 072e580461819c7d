#include "ui/displays/tone/Pills.h"

#include "ui/displays/common/PlotPainting.h"

namespace
{
constexpr float pillHeight = 16.0f;

/** Turns each y from a centre into a top edge. */
void stack (std::vector<Pill>& pills, juce::Rectangle<float> area)
{
    constexpr float gap = 3.0f, legendRoom = 30.0f, labelRoom = 48.0f;

    const auto lowestTop = area.getBottom() - labelRoom - pillHeight;
    auto freeTop = area.getY() + legendRoom;
    std::stable_sort (pills.begin(), pills.end(), [] (const auto& a, const auto& b) { return a.y < b.y; });

    for (auto& pill : pills)
    {
        pill.y = std::max (freeTop, std::min (pill.y - pillHeight / 2.0f, lowestTop));
        freeTop = pill.y + pillHeight + gap;
    }

    const auto excess = pills.empty() ? 0.0f : std::max (pills.back().y - lowestTop, 0.0f);

    for (auto& pill : pills)
        pill.y -= excess;
}
} // namespace

void paintPills (juce::Graphics& g, std::vector<Pill> pills, float right, juce::Rectangle<float> area)
{
    constexpr float corner = 4.0f;

    const auto font = boldFont (9.5f);
    stack (pills, area);

    for (const auto& pill : pills)
    {
        const auto width = textWidth (font, pill.text) + 14.0f;
        const plot::Area box (right - width - 10.0f, pill.y, width, pillHeight);

        shapes::fillRounded (g, box, corner, colour (Role::well).withAlpha (0.92f));

        if (pill.highlighted)
            shapes::fillRounded (g, box, corner, pill.colour.withAlpha (0.16f));

        shapes::outlineInside (g, box, corner, pill.colour.withAlpha (0.6f));
        drawLabel (g, pill.text, box, font, pill.colour, juce::Justification::centred);
    }
}
