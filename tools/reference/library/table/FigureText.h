#pragma once

#include "grading/NumberText.h"

#include <cmath>

/** A figure as the table and the data files hold it: to three decimals and six digits at most. */
inline std::string figureText (float value)
{
    return numbers::general (std::round (value * 1000.0) / 1000.0).toStdString();
}
