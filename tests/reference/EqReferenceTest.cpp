/*
 * Feeds small JSON texts to loadEqReference and checks what survives bad values, and when a lane
 * falls back from its genre to the overall figures.
 */
#include "reference/EqReference.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsNan;

TEST (EqReference, KeepsTheLengthsAndGapsOfTheFile)
{
    const auto reference = loadEqReference (R"({"core_bands": [1.7, "3", 1e30], "third_ref": 4,
                                                "overall": {"thirds": {"n": 2, "dev_p05": [1, null, "3", 2.5]}}})");

    // Integers lose their fraction (1.7 gives 1), accept a numeric string and stop at the largest
    // int. The curve below instead turns a null or a string into NaN, so that later values keep
    // their index.
    EXPECT_THAT (reference.core_bands, ElementsAre (1, 3, std::numeric_limits<int>::max()));
    EXPECT_TRUE (reference.third_ref.empty());
    EXPECT_THAT (reference.overall.thirds.dev_p05, ElementsAre (1.0f, IsNan(), IsNan(), 2.5f));
    EXPECT_TRUE (reference.overall.thirds.curve_db.empty());
}

TEST (EqReference, UsesAGenreOnlyWhenItHasSongsAndACurve)
{
    const auto reference = loadEqReference (R"({"genres": {"pop":     {"bands": {"n": 1, "curve_db": [4]}},
                                                           "rock":    {"bands": {"n": 0, "curve_db": [5]}},
                                                           "latin":   {"bands": {"n": 1}},
                                                           "country": {}}})");

    EXPECT_THAT (reference.forLane ("genre:pop").bands.curve_db, ElementsAre (4.0f));

    // Comparing addresses proves that forLane hands back overall itself, not an equal copy.
    for (const auto* key : { "genre:rock", "genre:latin", "genre:country" })
        EXPECT_TRUE (reference.hasGenre (key) && &reference.forLane (key) == &reference.overall) << key;

    for (const auto* key : { "ALL", "pop", "genre:r&b" })
        EXPECT_TRUE (! reference.hasGenre (key) && &reference.forLane (key) == &reference.overall) << key;
}
