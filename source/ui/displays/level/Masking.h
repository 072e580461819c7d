#pragma once

#include "grading/advice/MaskingBandText.h"
#include "grading/LaneVerdict.h"
#include "ui/displays/common/HitRange.h"

#include <optional>

/** The vocal against the beat in the five octaves that carry the voice, with the eased values that are drawn. */
class Masking
{
public:
    struct Band
    {
        bool isCovered() const { return hits.judged && status == BandStatus::under; }
        const char* centre() const { return maskingBandTexts[octave].centre; }

        size_t octave; // its place among the verdict's bands
        const char* name;
        const char* description;

        HitRange hits {}; // relative to the reference level
        std::optional<float> artistDb {};
        BandStatus status = BandStatus::notJudged;
        float levelDb = 0.0f, recentDb = 0.0f;
        float shownLevelDb = 0.0f, shownRecentDb = 0.0f;
    };

    Masking();

    /** With jump set, and the first time, the shown values take the new ones at once. */
    void setMasking (const LaneVerdict&, bool jump);

    /** Refits the scale to the values and the hits' ranges, unless it still suits them. */
    void updateMaskScale();

    /** True while a shown value is moving. */
    bool advance (double elapsedSeconds);

    /** By how many whole dB to dip the beat to bring a band to the hits' median. */
    int dipDb (const Band&) const;

    std::array<Band, 5> bands;
    bool valid = false, recentValid = false;
    float referenceDb = 0.0f, shownReferenceDb = 0.0f;
    float shownLowDb = -16.0f, shownHighDb = 14.0f;

private:
    float lowDb = shownLowDb, highDb = shownHighDb;
    bool scaleSet = false, shownValid = false;
};
