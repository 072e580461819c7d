/*
 * Decides when the top of a level scale moves: StickyTop jumps between steps, while EasedTop takes
 * a target in fit and approaches it over repeated calls of advance.
 */
#include "ui/displays/common/Axes.h"

#include "ui/look/Easing.h"

void StickyTop::fit (float loudestDb, bool jump)
{
    constexpr float stepDb = 3.0f;

    if (! std::isfinite (loudestDb))
        return;

    // A loudest level of -7.5 with 2 dB of headroom gives -5.5, which rounds up to -3.
    const auto wantedDb = std::ceil ((loudestDb + rules.headroomDb) / stepDb) * stepDb;

    if (! known || jump || wantedDb > topDb || wantedDb < topDb - rules.holdDb)
        topDb = wantedDb;

    known = true;
}

void EasedTop::fit (float levelDb, float topDb, bool jump)
{
    constexpr float refitDistanceDb = 5.0f;

    if (! std::isfinite (levelDb) || levelDb <= unmeasuredLevelDb)
        return;

    const auto first = ! fittedLevelDb;

    // Measured from the last fitted level, so a slow drift adds up until it triggers a refit.
    if (first || std::abs (levelDb - *fittedLevelDb) > refitDistanceDb)
    {
        fittedLevelDb = levelDb;
        targetDb = topDb;
    }

    if (first || jump)
        shownDb = targetDb;
}

bool EasedTop::advance (double elapsedSeconds)
{
    constexpr float settledDb = 0.02f;
    constexpr double easeSeconds = 0.12;

    const auto moving = std::abs (targetDb - shownDb) > settledDb;
    // Landing exactly on the target ends the approach.
    shownDb = moving ? easing::toward (shownDb, targetDb, elapsedSeconds, easeSeconds) : targetDb;
    return moving;
}
