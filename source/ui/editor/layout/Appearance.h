#pragma once

#include "ui/look/UiPrefs.h"

/** Those of the user's settings that shape the window, as one window last applied them. */
struct Appearance
{
    static Appearance of (const UiPrefs& prefs)
    {
        return { prefs.tips, prefs.hoverHelp, prefs.vazar, prefs.legends, prefs.paletteIndex(), prefs.textSize };
    }

    bool operator== (const Appearance&) const = default;

    bool tips, hoverHelp, vazar, legends;
    int palette, textSize;
};
