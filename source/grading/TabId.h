#pragma once

#include <array>
#include <cstddef>

/** The seven aspects of a vocal, in the order of the tab bar. The values are saved with the host's project. */
enum class TabId
{
    tone,
    dynamics,
    level,
    recording,
    width,
    space,
    esses
};

namespace tabs
{
constexpr int count = 7;

constexpr std::array<TabId, count> all { TabId::tone,  TabId::dynamics, TabId::level, TabId::recording,
                                         TabId::width, TabId::space,    TabId::esses };

/** The tab's place in any array that has one entry per tab. */
constexpr std::size_t index (TabId tab)
{
    return static_cast<std::size_t> (tab);
}

/** The tab at a place, or the nearest one when the place lies outside the bar. */
constexpr TabId fromIndex (int place)
{
    return static_cast<TabId> (place < 0 ? 0 : (place < count ? place : count - 1));
}

/** As in links: "tone". */
constexpr const char* slug (TabId tab)
{
    return std::array { "tone", "dynamics", "level", "recording", "width", "space", "esses" }[index (tab)];
}

/** As in the window: "TONE". */
constexpr const char* title (TabId tab)
{
    return std::array { "TONE", "DYNAMICS", "LEVEL", "RECORDING", "WIDTH", "SPACE", "ESSES" }[index (tab)];
}

/** As in the diagnostics log: "Tone". */
constexpr const char* logName (TabId tab)
{
    return std::array { "Tone", "Dynamics", "Level", "Recording", "Width", "Space", "Esses" }[index (tab)];
}
} // namespace tabs
