#pragma once

#include "reference/LaneKeys.h"
#include "reference/ToneCorridor.h"

#include <string_view>
#include <vector>

/** A lane that the user can choose. */
struct ShipLane
{
    const char* key;
    const char* display;
};

/** In the order of the host parameter's choices. Projects store the index, so the order must never change. */
inline constexpr std::array<ShipLane, 16> shipLanes { {
    { "ALL", "All Hits" },
    { "genre:pop", "Pop" },
    { "genre:hip-hop", "Hip-Hop" },
    { "genre:r&b", "R&B" },
    { "genre:country", "Country" },
    { "genre:latin", "Latin" },
    { "genre:rock", "Rock" },
    { "genre:electronic", "Electronic" },
    { "register:low", "Low" },
    { "register:mid", "Mid" },
    { "register:high", "High" },
    { "genre:alternative", "Alternative" },
    { "genre:christian/gospel", "Christian/Gospel" },
    { "era:1990-2004", "1990-2004" },
    { "era:2005-2014", "2005-2014" },
    { "era:2015-2025", "2015-2025" },
} };

/** A population of hits that a vocal is compared with: all of them, or one genre, register or era. */
struct Lane : ToneCorridor
{
    juce::String key;
    juce::String display;
    int n = 0; ///< songs behind the lane
    bands::Curve freqs_hz {};
    bands::Curve weight {}; ///< 1 where the corridor is no wider than is typical of the lane, less where it is wider
};

/** The lanes on offer. Read-only once built, so any thread may read it. */
struct LaneSet
{
    /** From the embedded files. */
    static LaneSet loadShipLanes();

    /** From the bytes of the two lane files. A lane that cannot be read is left out, and the later ones move up. */
    static LaneSet loadShipLanes (std::string_view lanesFile, std::string_view registerLanesFile);

    std::vector<Lane> lanes;
};
