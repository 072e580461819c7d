#pragma once

#include <juce_core/juce_core.h>

/** The user's interface preferences and usage counters, shared by every instance and kept outside any project.
    Change the fields, then save(). Message thread only.
*/
struct UiPrefs
{
    static constexpr int textSizeCount = 3;

    /** The process's own, read on first use and never again. */
    static UiPrefs& get();

    /** Reads the file. Whatever is missing or unreadable keeps its default. */
    UiPrefs();

    /** Writes every field, and keeps the keys that other versions left in the file. A failure is silent. */
    void save() const;

    /** Where the settings live. Moves them there first if they are still in the maker's older, shared file. */
    static juce::File settingsFile();

    /** The palette to show. Read this one: the field may name a palette that this version doesn't have. */
    int paletteIndex() const;

    bool tips = false;
    bool hoverHelp = true;
    bool vazar = true;
    bool legends = true;
    int palette = 0;
    int textSize = 0;
    bool tourDone = false;

    double useSeconds = 0.0;
    juce::String useDay; ///< the day that useDaySeconds counts, as year-month-day
    double useDaySeconds = 0.0;
    int useDays = 0;
    int rateAsks = 0;
    bool rated = false;
};
