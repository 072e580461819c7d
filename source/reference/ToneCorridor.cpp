/*
 * Gathers one band's levels from all contours into a list that is reused from band to band, and
 * takes the three percentiles of it.
 */
#include "reference/ToneCorridor.h"

#include "reference/Percentiles.h"

#include <algorithm>
#include <vector>

ToneCorridor ToneCorridor::of (std::span<const bands::Curve> contours)
{
    ToneCorridor corridor;
    std::vector<float> levels (contours.size());

    for (std::size_t band = 0; band < bands::numThirds; ++band)
    {
        std::transform (contours.begin(), contours.end(), levels.begin(),
                        [band] (const auto& contour) { return contour[band]; });

        // Each call reorders levels, which does no harm, as a percentile depends only on which
        // values are present.
        corridor.median_db[band] = statistics::median (levels);
        corridor.p25_db[band] = statistics::interpolatedPercentile (levels, 25.0f);
        corridor.p75_db[band] = statistics::interpolatedPercentile (levels, 75.0f);
    }

    return corridor;
}
