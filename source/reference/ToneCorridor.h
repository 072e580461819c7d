#pragma once

#include "reference/Bands.h"

#include <span>

/** Where the tone contours of a population of songs lie: their median and quartiles, band by band. */
struct ToneCorridor
{
    /** The corridor of these contours; all zero when there are none. */
    static ToneCorridor of (std::span<const bands::Curve> contours);

    bands::Curve median_db {};
    bands::Curve p25_db {};
    bands::Curve p75_db {};
};
