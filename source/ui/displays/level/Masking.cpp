/*
 * Holds the measured levels of five bands, the decibel scale that fits them, and a second, eased
 * copy of both for drawing. A new verdict sets the targets and refits the scale; regular calls to
 * advance then move the shown copy towards them. The first valid verdict, or a requested jump,
 * skips the easing.
 */
#include "ui/displays/level/Masking.h"

#include "ui/look/Easing.h"

namespace
{
/** True when the value moved visibly. */
bool ease (float& shownDb, float targetDb, double elapsedSeconds, double timeConstantSeconds)
{
    constexpr float settledDb = 0.01f;

    // Without a finite target the shown value stays where it is and counts as at rest.
    if (! std::isfinite (targetDb))
        return false;

    // Written as a negation so that a NaN in shownDb counts as moving; the next statement then
    // takes the target at once, since there is nothing finite to ease from.
    const auto moving = ! (std::abs (targetDb - shownDb) < settledDb);
    shownDb = moving && std::isfinite (shownDb)
                  ? easing::toward (shownDb, targetDb, elapsedSeconds, timeConstantSeconds)
                  : targetDb;
    return moving;
}
} // namespace

Masking::Masking()
    : bands { { { 2, "WARMTH", "Chest and low vowels" },
                { 3, "BODY", "The vowels' weight" },
                { 4, "CORE", "The core of the words" },
                { 5, "PRESENCE", "Consonants and bite" },
                { 6, "CLARITY", "The edges of words" } } }
{
}

void Masking::setMasking (const LaneVerdict& verdict, bool jump)
{
    // The hits' ranges are relative to the reference, so without a finite one nothing can be
    // placed.
    valid = verdict.maskingValid && std::isfinite (verdict.bandReferenceDb);
    recentValid = verdict.recentBandValid;
    referenceDb = verdict.bandReferenceDb;

    for (auto& band : bands)
    {
        band.levelDb = verdict.bandRelDb[band.octave];
        band.recentDb = verdict.recentBandRelDb[band.octave];
        band.status = verdict.bandStatus[band.octave];
    }

    // Must follow the loop, which supplies the levels to fit, and precede the copying of lowDb and
    // highDb below.
    updateMaskScale();

    if (shownValid && ! jump)
        return;

    for (auto& band : bands)
    {
        band.shownLevelDb = band.levelDb;
        band.shownRecentDb = band.recentDb;
    }

    shownReferenceDb = referenceDb;
    shownLowDb = lowDb;
    shownHighDb = highDb;
    // An invalid verdict leaves this false, so the next one is also shown without easing.
    shownValid = valid;
}

void Masking::updateMaskScale()
{
    constexpr float narrowestHalfSpanDb = 6.0f, marginDb = 2.0f, stepDb = 5.0f, spareLimitDb = 10.0f;

    if (! valid)
        return;

    juce::Range needed (referenceDb - narrowestHalfSpanDb, referenceDb + narrowestHalfSpanDb);

    for (const auto& band : bands)
    {
        if (band.hits.judged)
            needed = needed.getUnionWith ({ referenceDb + band.hits.low, referenceDb + band.hits.high });

        if (std::isfinite (band.levelDb))
            needed = needed.getUnionWith (band.levelDb);
    }

    const auto wantedLowDb = std::floor ((needed.getStart() - marginDb) / stepDb) * stepDb;
    const auto wantedHighDb = std::ceil ((needed.getEnd() + marginDb) / stepDb) * stepDb;
    // Wanted ends are multiples of 5, so 0 or 5 dB to spare keeps a fitted scale and 10 refits it,
    // which stops the axis from jumping at small changes. A bare reference of 0 needs -6 to 6,
    // with margins -8 to 8, and gets -10 to 10.
    const auto suits = [&] (float spareDb) { return spareDb >= 0.0f && spareDb < spareLimitDb; };

    if (scaleSet && suits (wantedLowDb - lowDb) && suits (highDb - wantedHighDb))
        return;

    lowDb = wantedLowDb;
    highDb = wantedHighDb;
    scaleSet = true;
}

bool Masking::advance (double elapsedSeconds)
{
    constexpr double levelSeconds = 0.8, recentSeconds = 0.7, referenceSeconds = 1.5, scaleSeconds = 0.2;

    auto moved = ease (shownReferenceDb, referenceDb, elapsedSeconds, referenceSeconds);
    // Uses |= rather than ||, which would stop easing the remaining values as soon as one had
    // moved.
    moved |= ease (shownLowDb, lowDb, elapsedSeconds, scaleSeconds);
    moved |= ease (shownHighDb, highDb, elapsedSeconds, scaleSeconds);

    for (auto& band : bands)
    {
        moved |= ease (band.shownLevelDb, band.levelDb, elapsedSeconds, levelSeconds);
        moved |= ease (band.shownRecentDb, band.recentDb, elapsedSeconds, recentSeconds);
    }

    return moved;
}

int Masking::dipDb (const Band& band) const
{
    // With a median of -1, a level of -3 and a reference of 2, the band sits at -5 relative to the
    // reference, so the dip is 4 dB. The floor of 1 keeps a covered band from being told to dip by
    // 0 dB.
    return std::max (juce::roundToInt (band.hits.median - (band.levelDb - referenceDb)), 1);
}
