/*
 * Builds lane files as JSON text and checks which entries LaneSet keeps, in what order, and how it
 * weighs their bands. Entry describes one lane with usable defaults, fileOf turns a list of them
 * into a file, and weightsOf reads the weights back. The last test checks which songs a lane key
 * admits.
 */
#include "reference/LaneSet.h"

#include <gmock/gmock.h>

namespace
{
using Numbers = std::vector<float>;

/** One entry of a lane file. Its lower quartile is 0, so the upper one is the spread. */
struct Entry
{
    std::string name;
    // Pasted into the JSON as it stands, which lets a test give null or a quoted number.
    std::string n = "5";
    Numbers freqs { bands::centresHz.begin(), bands::centresHz.end() };
    Numbers p75 = Numbers (30, 2.0f);
};

std::string arrayOf (const Numbers& values)
{
    return juce::JSON::toString (juce::Array<juce::var> (values.data(), (int) values.size())).toStdString();
}

std::string fileOf (const std::vector<Entry>& entries)
{
    std::string text = R"({"lanes": [null)";

    for (const auto& entry : entries)
        text += R"(, {"name": ")" + entry.name + R"(", "n": )" + entry.n + R"(, "freqs_hz": )" + arrayOf (entry.freqs)
                + R"(, "median_db": )" + arrayOf (Numbers (30, 1.0f)) + R"(, "p25_db": )" + arrayOf (Numbers (30))
                + R"(, "p75_db": )" + arrayOf (entry.p75) + "}";

    return text + "]}";
}

bands::Curve weightsOf (const Entry& entry)
{
    // The call to at throws if the entry was left out, so it must be one that is kept.
    return LaneSet::loadShipLanes (fileOf ({ entry }), {}).lanes.at (0).weight;
}
} // namespace

TEST (LaneSet, KeepsMenuOrderAndLeavesOutWhatItCannotRead)
{
    const auto general = fileOf ({ { "era:2005-2014", "null" },
                                   { "genre:pop", "7" },
                                   { "genre:pop", "8" },
                                   { .name = "genre:rock", .p75 = Numbers (29) },
                                   { "genre:Latin" },
                                   { "register:low" },
                                   { "ALL", "\"12\"" } });
    const auto registers = fileOf ({ { "ALL", "99" }, { "register:high", "3" }, { "genre:country" } });

    std::vector<std::string> found;

    for (const auto& lane : LaneSet::loadShipLanes (general, registers).lanes)
        found.push_back ((lane.display + " " + juce::String (lane.n)).toStdString());

    // The first genre:pop wins over the second, and rock is dropped for its 29 values. ALL is
    // taken from the general file and registers from the other one.
    EXPECT_THAT (found, testing::ElementsAre ("All Hits 12", "Pop 7", "High 3", "2005-2014 0"));
}

TEST (LaneSet, WeighsBandsAgainstTheMedianSpreadFrom200HzTo12500Hz)
{
    Entry entry { "ALL" };

    for (std::size_t band = 0; band < 30; ++band)
        entry.p75[band] = (float) band;

    const auto odd = weightsOf (entry); // bands 9 to 27 qualify
    EXPECT_EQ (odd[0], 1.0f);
    EXPECT_EQ (odd[18], 1.0f);
    // The spread equals the band number, so the median over bands 9 to 27 is 18. A wider band
    // weighs median / spread, and a narrower one stays at 1.
    EXPECT_FLOAT_EQ (odd[24], 18.0f / 24.0f);

    entry.freqs[9] = 199.0f;
    // Without band 9 the median lies between 18 and 19.
    EXPECT_FLOAT_EQ (weightsOf (entry)[24], 18.5f / 24.0f);

    entry.freqs = Numbers (30, 100.0f);
    // With no band in range the median counts as 1, which gives 1 / 2.
    EXPECT_FLOAT_EQ (weightsOf (entry)[2], 0.5f);
}

TEST (LaneKeys, AdmitSongsByGenreEraOrRegister)
{
    // Both end years belong to an era, so 2004 fits two of these.
    for (const auto* key : { "ALL", "genre:r&b", "era:1990-2004", "era:2004-2010", "register:mid" })
        EXPECT_TRUE (laneKeys::admits (key, "r&b", 2004, VocalRegister::mid)) << key;

    for (const auto* key : { "", "all", "r&b", "genre:R&B", "era:2005-2014", "era:2004", "register:low" })
        EXPECT_FALSE (laneKeys::admits (key, "r&b", 2004, VocalRegister::mid)) << key;

    // An unknown genre, year or register fits no such lane, even where the key would match it
    // literally.
    for (const auto* key : { "genre:", "era:0-2004", "register:" })
        EXPECT_FALSE (laneKeys::admits (key, "", 0, VocalRegister::none)) << key;
}
