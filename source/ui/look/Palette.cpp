/*
 * Holds the colour tables and the index of the one in use. The tables are built at compile time
 * and don't change; a switch of palette stores a new index, which colour() reads on each call.
 * Nothing here repaints, so what is already drawn keeps its old colours until its next paint.
 */
#include "ui/look/Palette.h"

#include <atomic>

namespace
{
// The rows of palettes fill these fields by position. They share one type, so a change of order
// here would compile and quietly swap colours.
struct AccentFamily
{
    juce::uint32 accent, bright, deep, good, light, second, highlight, brandWord, marker;
};

constexpr Palette makePalette (const char* name, const AccentFamily& family)
{
    Palette palette { name, {} };
    // Adds full alpha, so 0x3d8bff is stored as 0xff3d8bff.
    const auto set = [&palette] (Role role, juce::uint32 rgb)
    { palette.slots[static_cast<size_t> (role)] = 0xff000000 | rgb; };

    set (Role::background, 0x0e0f13);
    set (Role::surface, 0x141720);
    set (Role::surfaceLit, 0x2b2f39);
    set (Role::well, 0x08090c);
    set (Role::outline, 0x2a2d36);
    set (Role::grid, 0x4c5260);
    set (Role::lightGrey, 0xa4abb9);
    set (Role::alert, 0xff5f63);
    set (Role::text, 0xf0f2f7);
    set (Role::dimText, 0xadb2bf); // light enough to be read on a hovered key

    set (Role::accent, family.accent);
    set (Role::accentBright, family.bright);
    set (Role::accentDeep, family.deep);
    set (Role::good, family.good);
    set (Role::accentLight, family.light);
    set (Role::secondAccent, family.second);
    set (Role::highlight, family.highlight);
    set (Role::brandWord, family.brandWord);
    set (Role::marker, family.marker);
    return palette;
}

// Relaxed order is enough, as the index is the only thing that changes and the tables it points
// into are constant.
std::atomic<int> activeIndex { 0 };
} // namespace

// clang-format off
constinit const std::array<Palette, paletteCount> palettes {
    //                         accent    bright    deep      good      light     second    highlight brand     marker
    makePalette ("Electric", { 0x3d8bff, 0x8cc2ff, 0x1a48c4, 0x55a4ff, 0x8ecbff, 0x7fb0ff, 0x4f9bff, 0x4592ff, 0xffffff }),
    makePalette ("Cyan",     { 0x1fbcdc, 0x86e8f8, 0x0b6c8f, 0x3ad0ec, 0x93e6f5, 0x6cd2e6, 0x35cbe8, 0x2cc6e4, 0xf2fdff }),
    makePalette ("Mint",     { 0x2cc995, 0x92f2cf, 0x0f7a5c, 0x46dda8, 0x9cefd2, 0x74dbb7, 0x41d9a5, 0x38d39f, 0xf3fff9 }),
    makePalette ("Violet",   { 0x9373ff, 0xc8b6ff, 0x5233c0, 0xa98fff, 0xcbbaff, 0xb39eff, 0xa387ff, 0x9d7fff, 0xfbf8ff }),
    makePalette ("Graphite", { 0x8497b3, 0xd0dbec, 0x46546a, 0xa3bde0, 0xcfdff5, 0xa9b8ce, 0xa8b9d2, 0xb4c2d8, 0xffffff }),
};
// clang-format on

int activePalette()
{
    return activeIndex.load (std::memory_order_relaxed);
}

void setActivePalette (int index)
{
    // Clamped before it is stored, because colour() uses the index without a check.
    activeIndex.store (clampPaletteIndex (index), std::memory_order_relaxed);
}

juce::Colour colour (Role role)
{
    return palettes[static_cast<size_t> (activePalette())][role];
}

juce::Colour alertOr (Role role, bool isAlert)
{
    return colour (isAlert ? Role::alert : role);
}

juce::Colour overBackground (juce::Colour translucent)
{
    // The background is opaque, so the result is too: it looks like the translucent colour laid on
    // the background, but hides what is under it.
    return colour (Role::background).overlaidWith (translucent);
}

juce::Colour lane::overlaidAll (std::initializer_list<juce::Colour> colours, juce::Colour base)
{
    // Lays the colours on in list order, so the last is on top. An empty list gives base back.
    for (const auto next : colours)
        base = base.overlaidWith (next);

    return base;
}
