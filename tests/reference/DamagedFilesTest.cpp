/*
 * Feeds cut, misshapen and randomly altered copies of the embedded reference files to their
 * loaders. Each gives function loads a file, uses the result as the program might, and reports
 * whether it holds more than the fallback. The Loader table pairs these functions with resource
 * names, so the tests can treat the text files alike. The binary song data is handled separately,
 * since a shortened copy may still be usable.
 */
#include "reference/CrestReference.h"
#include "reference/EqReference.h"
#include "reference/HitStrands.h"
#include "reference/Json.h"
#include "reference/LaneSet.h"
#include "reference/VocalLevelReference.h"
#include "reference/WseReference.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace
{
std::string_view embedded (const char* name)
{
    // getNamedResource fills in the size, so it has to run before bytesOf. The view points into
    // the embedded data and copies nothing.
    auto size = 0;
    const auto* data = BinaryData::getNamedResource (name, size);
    return json::bytesOf (data, size);
}

/** Each of these loads a file, uses what came of it, and tells whether that was more than the fallback. */
bool givesLanes (std::string_view file)
{
    // The same file is passed for both parameters, so one function serves both lane resources.
    const auto set = LaneSet::loadShipLanes (file, file);

    for (const auto& lane : set.lanes)
        for (const auto weight : lane.weight)
            EXPECT_TRUE (0.0f <= weight && weight <= 1.0f);

    return ! set.lanes.empty();
}

bool givesCrest (std::string_view file)
{
    // A default CrestStats holds the built-in figures, so a different median, or any song count,
    // must come from the file.
    const auto stats = crestStatsFor (loadCrestReference (file), "genre:pop");
    return stats.n != 0 || stats.median != CrestStats().median;
}

bool givesLevel (std::string_view file)
{
    const auto window = vocalLevelFor (loadVocalLevelReference (file), "genre:pop");
    return window.n != 0 || window.median != 0.0f;
}

bool givesMetrics (std::string_view file)
{
    const auto reference = loadWseReference (file);

    for (const auto& [key, metric] : reference.metrics)
    {
        const auto window = reference.stats (key, "genre:pop").window (2.0f, 0.5f);
        // Fails only for an inverted window. A comparison with NaN is false and so passes.
        EXPECT_FALSE (window.high < window.low);
    }

    return ! reference.metrics.empty();
}

bool givesEq (std::string_view file)
{
    const auto reference = loadEqReference (file);
    return ! reference.core_bands.empty() || ! reference.forLane ("genre:pop").bands.curve_db.empty();
}

bool givesArtistMetrics (std::string_view file)
{
    const HitStrands database (embedded ("hit_strands_bin"), file);
    // The songs come from the intact resource, so damage to the artist file must not change their
    // number.
    EXPECT_EQ (database.songs.size(), 63u);
    return std::any_of (database.artists.begin(), database.artists.end(),
                        [] (const auto& artist) { return ! artist.metrics.empty(); });
}

bool givesSongs (std::string_view file)
{
    const HitStrands database (file, {});

    const auto isDrawn = [&] (const HitStrands::Song& song)
    {
        return database.inOverlay (song, "artist:Leaf") || database.matchesLane (song, "genre:pop")
               || database.matchesLane (song, "register:low");
    };

    // Counting visits each song, where any_of would stop at the first match and leave later
    // damaged ones unused.
    return std::count_if (database.songs.begin(), database.songs.end(), isDrawn) > 0;
}

struct Loader
{
    const char* resource;
    bool (*givesData) (std::string_view);

    /** The copy is exactly as large as its contents, so that a sanitizer sees any read past its end. */
    bool load (std::string_view bytes) const
    {
        const std::vector<char> copy (bytes.begin(), bytes.end());
        return givesData ({ copy.data(), copy.size() });
    }
};

constexpr Loader textLoaders[] = {
    { "lanes_corrected_json", givesLanes },         { "lanes_register_corrected_json", givesLanes },
    { "crest_reference_json", givesCrest },         { "vocal_level_reference_json", givesLevel },
    { "wse_reference_json", givesMetrics },         { "eq_reference_json", givesEq },
    { "artist_reference_json", givesArtistMetrics }
};

std::string mutated (std::string_view file, juce::Random& random)
{
    // JSON punctuation and number characters: these are likelier than random bytes to alter the
    // structure while leaving text that still parses.
    constexpr std::string_view syntax = "{}[]\",:-e9\\";
    std::string bytes (file);

    // Makes one to three replacements, each with even odds of a random byte or a syntax character.
    // The file must not be empty, as nextInt needs a positive bound.
    for (auto changes = 1 + random.nextInt (3); changes > 0; --changes)
        bytes[(std::size_t) random.nextInt ((int) bytes.size())] =
            random.nextBool() ? (char) random.nextInt (256)
                              : syntax[(std::size_t) random.nextInt ((int) syntax.size())];

    return bytes;
}

void loadMutations (const Loader& loader)
{
    SCOPED_TRACE (loader.resource);
    // Each loader starts from the same seed, so its failures do not depend on which loaders ran
    // before it.
    juce::Random random (1);
    auto numUsable = 0;

    // Each round damages a new copy of the intact file, so changes do not pile up.
    for (int round = 0; round < 150; ++round)
        numUsable += loader.load (mutated (embedded (loader.resource), random)) ? 1 : 0;

    EXPECT_GT (numUsable, 0) << "no damaged file got past the parser";
}
} // namespace

TEST (DamagedFiles, GiveTheFallbackWhenCutShortOrOfAnotherShape)
{
    for (const auto& loader : textLoaders)
    {
        SCOPED_TRACE (loader.resource);
        const auto file = embedded (loader.resource);
        // The intact file must give data, or the expected failures below would prove nothing.
        EXPECT_TRUE (loader.load (file));

        // Tries every length up to 20, then steps of about 5 percent: 20 is followed by 22, and
        // 1000 by 1051. It stops before the last closing brace, beyond which the text could
        // already be complete.
        for (std::size_t length = 0; length < file.rfind ('}'); length += 1 + length / 20)
            EXPECT_FALSE (loader.load (file.substr (0, length))) << length;

        // Other JSON values, unfinished or invalid text, and last an object with the expected
        // names but the wrong type under each.
        for (const auto* other : { "[]", "7", "{}", "{\"n\": -", "{\"\xf0}", "\xff\xfe{",
                                   R"({"lanes": {}, "overall": [], "genres": 1, "metrics": [{}], "artists": "x"})" })
            EXPECT_FALSE (loader.load (other)) << other;
    }
}

TEST (DamagedFiles, AreSafeToUseWhateverChanged)
{
    for (const auto& loader : textLoaders)
        loadMutations (loader);

    const Loader songs { "hit_strands_bin", givesSongs };
    loadMutations (songs);

    const auto file = embedded (songs.resource);

    // The result is ignored, because a shortened song file may or may not still hold songs. What
    // matters is that loading and using it stays within the copied bytes.
    for (std::size_t length = 0; length < file.size(); length += 1 + length / 50)
        songs.load (file.substr (0, length));
}
