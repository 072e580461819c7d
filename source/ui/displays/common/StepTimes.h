#pragma once

#include <vector>

/** The analysed time of each step of a fine level series. The series may have gaps, where frames were skipped. */
struct StepTimes
{
    /** The time of a fractional step; beyond either end of the list the steps go on evenly. */
    double timeOfStep (double step) const;

    /** The fractional step at a time, or -1 outside the series and inside a gap. */
    double stepAt (double time) const;

    std::vector<double> seconds;
    double stepSeconds = 0.005;
    double baseSeconds = 0.0; // the time of step 0 when the list is empty
};
