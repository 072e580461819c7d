#pragma once

#include "ui/look/UiPrefs.h"

/** Counts the time for which a vocal was heard with the window open, and decides when to ask for a rating. */
class Usage
{
public:
    /** The settings must outlive this. Whether this window may ask at all is settled here and now. */
    explicit Usage (UiPrefs&);

    void addFrame (double nowMs, double gapMs, bool hearingVocal);

    /** Moves the time counted since the last call into the settings, and saves them. */
    void commitUsage (juce::Time today = juce::Time::getCurrentTime());

    /** True once at most, when the time has come to show the rating card; the asking is counted in the settings. */
    bool takeRatingAsk();

private:
    UiPrefs& prefs;
    bool ratingArmed;
    double activeSeconds = 0.0, pendingUsageSeconds = 0.0, lastUsageCommitMs = 0.0;
};
