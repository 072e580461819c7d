/*
 * Ranks the tabs that need a fix by a set order of importance, and words the hint that leads the
 * user through them.
 */
#include "ui/editor/results/FixOrder.h"

std::vector<TabId> fixOrder (const AdviceByTab& advice)
{
    // The recording comes first: nothing later in the chain repairs a clipped or noisy take.
    std::vector order { TabId::recording, TabId::tone,  TabId::dynamics, TabId::level,
                        TabId::esses,     TabId::space, TabId::width };
    std::erase_if (order, [&] (TabId tab) { return advice[tabs::index (tab)].state != TabAdvice::State::Fix; });
    return order;
}

// If tone and level need fixing, the tone tab points on to level, and any other tab, level
// included, points back to tone. With nothing to fix and no score yet, the text stays empty.
FixFirst FixFirst::of (const AdviceByTab& advice, TabId shownTab, bool hasScore)
{
    const auto fixes = fixOrder (advice);

    if (fixes.empty())
        return { hasScore ? "Nothing to fix right now" : "" };

    if (fixes[0] != shownTab)
        return { juce::String ("Fix first: ") + tabs::title (fixes[0]), fixes[0], true };

    if (fixes.size() > 1)
        return { juce::String ("Next fix: ") + tabs::title (fixes[1]), fixes[1], true };

    return { "The only fix: this tab", {}, true };
}
