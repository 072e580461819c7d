/*
 * Gathers seconds of heard vocal frame by frame, moves them into the settings about every 30 s,
 * and decides on the rating card. The time since opening stays in activeSeconds; the time not yet
 * stored waits in pendingUsageSeconds.
 */
#include "ui/editor/frames/Usage.h"

namespace
{
bool isRegularWhoMayBeAsked (const UiPrefs& prefs)
{
    constexpr int fewestDays = 2, mostAsks = 3;
    constexpr double fewestSeconds = 900.0;

    return ! prefs.rated && prefs.useDays >= fewestDays && prefs.useSeconds >= fewestSeconds
           && prefs.rateAsks < mostAsks;
}
} // namespace

Usage::Usage (UiPrefs& prefsToKeep) : prefs (prefsToKeep), ratingArmed (isRegularWhoMayBeAsked (prefs)) {}

void Usage::addFrame (double nowMs, double gapMs, bool hearingVocal)
{
    constexpr double longestCountedGapMs = 100.0, commitEveryMs = 30000.0;

    if (hearingVocal)
    {
        // A gap of 250 ms counts as 100 ms, a negative one as nothing.
        const auto seconds = juce::jlimit (0.0, longestCountedGapMs, gapMs) / 1000.0;
        activeSeconds += seconds;
        pendingUsageSeconds += seconds;
    }

    if (nowMs - lastUsageCommitMs >= commitEveryMs)
    {
        lastUsageCommitMs = nowMs;
        commitUsage();
    }
}

void Usage::commitUsage (juce::Time today)
{
    constexpr double secondsThatMakeADay = 300.0;

    if (pendingUsageSeconds <= 0.0)
        return;

    if (const auto day = today.formatted ("%Y-%m-%d"); prefs.useDay != day)
    {
        prefs.useDay = day;
        prefs.useDaySeconds = 0.0;
    }

    // Compared before and after adding, so a day counts once: 290 s plus 30 s crosses 300, and the
    // next commit starts from 320.
    const auto dayWasCounted = prefs.useDaySeconds >= secondsThatMakeADay;
    prefs.useDaySeconds += pendingUsageSeconds;
    prefs.useSeconds += std::exchange (pendingUsageSeconds, 0.0);

    if (! dayWasCounted && prefs.useDaySeconds >= secondsThatMakeADay)
        ++prefs.useDays;

    prefs.save();
}

bool Usage::takeRatingAsk()
{
    constexpr double secondsBeforeAsking = 30.0;

    // Since this window opened, the user may have rated, or other windows may have used up the asks.
    if (! ratingArmed || activeSeconds < secondsBeforeAsking || ! isRegularWhoMayBeAsked (prefs))
        return false;

    // Disarmed for good in this window, and saved at once so that the ask counts.
    ratingArmed = false;
    ++prefs.rateAsks;
    prefs.save();
    return true;
}
