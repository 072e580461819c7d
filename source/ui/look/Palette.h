#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** What a colour is for. The values are slots in a Palette; 5 to 9 are unassigned. */
enum class Role
{
    background = 0,    ///< the window
    surface = 1,       ///< raised faces: buttons, keys, cards
    surfaceLit = 2,    ///< a hovered or selected surface
    well = 3,          ///< recesses: tracks, dark cards, tips
    outline = 4,       ///< borders and dividers
    accent = 10,       ///< the hit range
    accentBright = 11, ///< the bright end of the accent
    accentDeep = 12,   ///< the deep end of the accent
    good = 13,         ///< a value that is with the hits
    accentLight = 14,  ///< peaks, tails and other live detail
    lightGrey = 15,    ///< the body of the vocal
    secondAccent = 16, ///< the hits' median
    alert = 17,        ///< a value that needs fixing
    text = 18,
    dimText = 19,
    grid = 20,
    highlight = 21, ///< the accent of controls: glow lines, rings, borders
    brandWord = 22,
    marker = 23 ///< the vocal's own line, and the hover mark
};

/** A named set of colours. The greys, the texts and the alert are the same in all; the accent family differs. */
struct Palette
{
    const char* name;
    std::array<juce::uint32, 24> slots;

    juce::Colour operator[] (Role role) const { return juce::Colour (slots[static_cast<size_t> (role)]); }
};

constexpr int paletteCount = 5;
extern const std::array<Palette, paletteCount> palettes;

/** The nearest index that names a palette. */
constexpr int clampPaletteIndex (int index)
{
    return std::clamp (index, 0, paletteCount - 1);
}

/** The index of the palette that every window of the process draws with. Any thread may read it.
    It belongs in the version of every cached picture.
*/
int activePalette();

/** Clamps the index. Repainting, and CustomLookAndFeel::refreshColours(), are up to the caller. */
void setActivePalette (int index);

/** A colour of the active palette. Ask at paint time, and don't keep the answer. */
juce::Colour colour (Role role);

/** The alert colour when isAlert is set, otherwise the given role's. */
juce::Colour alertOr (Role role, bool isAlert);

/** The opaque colour that a translucent one gives on the window's background. */
juce::Colour overBackground (juce::Colour translucent);

/** The artist or number-ones overlay, in every palette. */
inline const juce::Colour overlayGold { 0xfff2c14e };

/** Light and shade, for sheens and shadows. */
inline juce::Colour white (float alpha = 1.0f)
{
    return juce::Colour (0xffffffff).withAlpha (alpha);
}

inline juce::Colour black (float alpha = 1.0f)
{
    return juce::Colour (0xff000000).withAlpha (alpha);
}

namespace lane
{
/** The base with each of the colours laid over it, first to last. */
juce::Colour overlaidAll (std::initializer_list<juce::Colour> colours, juce::Colour base);
} // namespace lane
