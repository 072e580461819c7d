/*
 * Spreads name tags along the right of a plot by pushing them down from the top until none
 * overlap, lifts the whole stack if it ran too low, and paints it.
 */
#include "ui/displays/tone/Pills.h"

#include "ui/displays/common/PlotPainting.h"

namespace
{
/** Turns each y from a centre into a top edge. */
void stack (std::vector<Pill>& pills, juce::Rectangle<float> area)
{
    constexpr float gap = 3.0f, legendRoom = 30.0f, labelRoom = 48.0f;

    const auto lowestTop = area.getBottom() - labelRoom - plot::tagHeight;
    auto freeTop = area.getY() + legendRoom;
    std::stable_sort (pills.begin(), pills.end(), [] (const auto& a, const auto& b) { return a.y < b.y; });

    for (auto& pill : pills)
    {
        pill.y = std::max (freeTop, std::min (pill.y - plot::tagHeight / 2.0f, lowestTop));
        freeTop = pill.y + plot::tagHeight + gap;
    }

    // With lowestTop at 100 and tags 16 high, two centres at 120 give tops of 100 and 119. The
    // excess of 19 lifts them to 81 and 100, with the gap intact.
    const auto excess = pills.empty() ? 0.0f : std::max (pills.back().y - lowestTop, 0.0f);

    for (auto& pill : pills)
        pill.y -= excess;
}
} // namespace

void paintPills (juce::Graphics& g, std::vector<Pill> pills, float right, juce::Rectangle<float> area)
{
    constexpr float inset = 10.0f;
    stack (pills, area);

    for (const auto& pill : pills)
        plot::paintTag (g, pill.text, { right - inset, pill.y }, pill.colour, pill.highlighted);
}
