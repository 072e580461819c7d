/*
 * Turns the two lane files into the lanes on offer. loadShipLanes walks the shipLanes table in
 * order and picks a file by the key's prefix; readLane then finds the entry of that name, copies
 * its curves and derives the band weights from its quartiles. An index into the result matches the
 * table only while no lane has been dropped.
 */
#include "reference/LaneSet.h"

#include "reference/Json.h"
#include "reference/Percentiles.h"

#include <BinaryData.h>

#include <algorithm>
#include <optional>

namespace
{
// Keeps the division in weighBands finite where the quartiles coincide.
constexpr float minimumSpreadDb = 0.001f;

// Outside this range a vocal has little to say, and the corridor's width is mostly that of the noise.
constexpr float lowestTypicalHz = 200.0f;
constexpr float highestTypicalHz = 12500.0f;

bool readBandArray (const juce::var& lane, const char* key, bands::Curve& out)
{
    const auto& values = json::elements (lane[key]);

    // Checked before the copy, since out has room for exactly numThirds values.
    if (values.size() != bands::numThirds)
        return false;

    std::transform (values.begin(), values.end(), out.begin(), [] (const juce::var& value) { return (float) value; });
    return true;
}

float spreadDb (const Lane& lane, std::size_t band)
{
    return std::max (minimumSpreadDb, lane.p75_db[band] - lane.p25_db[band]);
}

float typicalSpreadDb (const Lane& lane)
{
    std::vector<float> spreads;

    for (std::size_t band = 0; band < bands::numThirds; ++band)
        if (lowestTypicalHz <= lane.freqs_hz[band] && lane.freqs_hz[band] <= highestTypicalHz)
            spreads.push_back (spreadDb (lane, band));

    return spreads.empty() ? 1.0f : statistics::median (spreads);
}

// With a typical spread of 4 dB, a band 8 dB wide weighs 0.5. One 2 dB wide would come to 2 but is
// capped at 1, so a narrow band gains nothing extra.
void weighBands (Lane& lane)
{
    const auto typicalDb = typicalSpreadDb (lane);

    for (std::size_t band = 0; band < bands::numThirds; ++band)
        lane.weight[band] = std::min (1.0f, typicalDb / spreadDb (lane, band));
}

std::optional<Lane> readLane (const juce::var& file, const ShipLane& row)
{
    const auto& entries = json::elements (file["lanes"]);
    const auto entry =
        std::find_if (entries.begin(), entries.end(),
                      [&] (const juce::var& candidate) { return candidate["name"].toString() == row.key; });

    if (entry == entries.end())
        return {};

    Lane lane;
    lane.key = row.key;
    lane.display = row.display;
    lane.n = json::toInt ((*entry)["n"]);

    if (! (readBandArray (*entry, "freqs_hz", lane.freqs_hz) && readBandArray (*entry, "median_db", lane.median_db)
           && readBandArray (*entry, "p25_db", lane.p25_db) && readBandArray (*entry, "p75_db", lane.p75_db)))
        return {};

    // Needs the frequencies and both quartiles, so it has to follow the reads above.
    weighBands (lane);
    return lane;
}
} // namespace

LaneSet LaneSet::loadShipLanes()
{
    using namespace BinaryData;
    return loadShipLanes (json::bytesOf (lanes_corrected_json, lanes_corrected_jsonSize),
                          json::bytesOf (lanes_register_corrected_json, lanes_register_corrected_jsonSize));
}

LaneSet LaneSet::loadShipLanes (std::string_view lanesFile, std::string_view registerLanesFile)
{
    const auto general = json::parse (lanesFile);
    const auto registers = json::parse (registerLanesFile);

    LaneSet set;

    for (const auto& row : shipLanes)
    {
        // Register lanes have a file of their own; "ALL", genres and eras come from the general
        // one.
        const auto isRegister = std::string_view (row.key).starts_with (laneKeys::registerPrefix);

        if (auto lane = readLane (isRegister ? registers : general, row))
            set.lanes.push_back (std::move (*lane));
    }

    return set;
}
