#pragma once

#include "reference/HitStrands.h"

namespace test
{
/** A made-up database of any size, the same on every call.

    The contours scatter around that of the embedded "ALL" lane. Every genre, register and era is there, one song in
    six is a number one, and one in four has no artist. The artists are named "Artist 1" and so on; they and the number
    ones have all the metrics that an overlay can show. Give at least two songs for each artist.
*/
HitStrands generatedDatabase (int numSongs, int numArtists);
} // namespace test
