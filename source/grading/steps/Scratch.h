#pragma once

#include "grading/FrameStats.h"

#include <vector>

namespace grading
{
/** The long lists of a grading pass, kept between passes so that their memory is allocated once.
    A step may use any of them and finds nothing of value in them.
*/
struct Scratch
{
    std::array<std::vector<float>, 3> tracks;
    std::vector<float> selection; ///< values on their way to a percentile
    std::vector<double> sums;
    std::vector<EssSlice> essSlices;
};
} // namespace grading
