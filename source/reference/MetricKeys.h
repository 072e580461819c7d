#pragma once

#include "reference/Bands.h"

/** The keys of the metrics that the plug-in looks up, in the metric reference and in an artist's figures. */
namespace metricKeys
{
/** Side level relative to mid: the whole band, below 300 Hz, 300 Hz to 3 kHz, and above. */
constexpr auto sideToMid = "width.broadband.sm_db_median";
constexpr auto sideToMidLow = "width.low.sm_db_median";
constexpr auto sideToMidMid = "width.mid.sm_db_median";
constexpr auto sideToMidHigh = "width.high.sm_db_median";

/** The level of the tail so many milliseconds after a phrase. */
constexpr auto tail100 = "space.wet100_median_db";
constexpr auto tail200 = "space.wet200_median_db";
constexpr auto tail300 = "space.wet300_median_db";

/** How far a typical ess and a loud one stand above the vocal's body. */
constexpr auto essProminenceP50 = "esses.prominence_p50_db";
constexpr auto essProminenceP90 = "esses.prominence_p90_db";

constexpr auto crest = "dynamics.crest_db";
constexpr auto movement = "dynamics.movement_1s_db";
constexpr auto levelVsBeat = "level.vs_beat_db";

/** Vocal over beat in each masking octave, relative to the median of the vocal's own octaves. */
inline constexpr std::array<const char*, bands::numMaskingOctaves> relativeMasking {
    "masking.rel_b40",  "masking.rel_b100",  "masking.rel_b200",  "masking.rel_b400",
    "masking.rel_b800", "masking.rel_b1600", "masking.rel_b3200", "masking.rel_b6400"
};

/** The metrics that an artist has figures for. */
inline constexpr std::array ofArtists { crest,
                                        movement,
                                        levelVsBeat,
                                        relativeMasking[0],
                                        relativeMasking[1],
                                        relativeMasking[2],
                                        relativeMasking[3],
                                        relativeMasking[4],
                                        relativeMasking[5],
                                        relativeMasking[6],
                                        relativeMasking[7],
                                        sideToMid,
                                        sideToMidHigh,
                                        tail100,
                                        essProminenceP50,
                                        essProminenceP90 };
} // namespace metricKeys
