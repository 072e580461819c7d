#pragma once

#include <vector>

namespace grading
{
/** The long lists of a grading pass, kept between passes so that their memory is allocated once.
    A step may use any of them and finds nothing of value in them.
*/
struct Scratch
{
    std::vector<float> levels;
    std::vector<float> smoothed;
    std::vector<float> selection; ///< values on their way to a percentile
    std::vector<double> sums;
};
} // namespace grading
