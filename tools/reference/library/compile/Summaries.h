#pragma once

#include "compile/JsonText.h"
#include "compile/Sample.h"

/** A sample's statistics under the names that the data files use, in three depths.
    An empty sample has only its "n", which leaves the rest to the loaders' fallbacks.
*/
namespace summaries
{
/** "n", "median", "p25" and "p75". */
jsonText::Members quartiles (const Sample& sample);

/** The quartiles, and "p10", "p90" and "std". */
jsonText::Members spread (const Sample& sample);

/** The spread, and the other percentiles from "p0_5" to "p99_5". */
jsonText::Members distribution (const Sample& sample);
} // namespace summaries
