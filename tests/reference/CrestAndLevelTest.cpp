/*
 * Loads one small file, with numbers, wrong types and gaps, through both the crest and the vocal
 * level loader to show how their fallbacks differ. Crest figures fall back from genre to overall
 * to built-in values, while missing vocal level figures become 0.
 */
#include "reference/CrestReference.h"
#include "reference/VocalLevelReference.h"

#include <gmock/gmock.h>

namespace
{
using testing::FieldsAre;

constexpr auto file = R"({"overall": {"n": 12.9, "median": 18, "p25": "17", "p75": 19.5, "p10": true, "std": null},
                          "genres": {"pop": {"median": 14}, "rock": 3}})";
} // namespace

TEST (CrestReference, FallsBackFromGenreToOverallToTheBuiltInFigures)
{
    const auto reference = loadCrestReference (file);

    // 12.9 is cut to 12, and the string, the boolean, the null and the absent p90 give way to
    // built-in figures.
    EXPECT_THAT (reference.overall, FieldsAre (12, 18.0f, 15.62f, 19.5f, 15.09f, 17.81f, 1.09f));
    EXPECT_THAT (crestStatsFor (reference, "genre:pop"), FieldsAre (12, 14.0f, 15.62f, 19.5f, 15.09f, 17.81f, 1.09f));
    EXPECT_EQ (crestStatsFor (reference, "genre:rock").median, 18.0f);

    for (const auto* key : { "ALL", "pop", "genre:Pop", "genre:latin", "era:pop" })
        EXPECT_EQ (&crestStatsFor (reference, key), &reference.overall) << key;
}

TEST (VocalLevelReference, ReadsZeroForWhatIsMissing)
{
    const auto reference = loadVocalLevelReference (file);

    EXPECT_THAT (vocalLevelFor (reference, "register:low"), FieldsAre (12, 18.0f, 0.0f, 19.5f));
    // Unlike the crest figures, a genre entry takes nothing from overall, so n is 0 here.
    EXPECT_THAT (vocalLevelFor (reference, "genre:pop"), FieldsAre (0, 14.0f, 0.0f, 0.0f));
    EXPECT_EQ (&vocalLevelFor (reference, "genre:latin"), &reference.overall);
}
