/*
 * Reduces timed levels to the loudest one per column of a time axis. The constructor fixes the
 * columns, add() fills them, and bridgeGaps() comes last because it works from columns that
 * already hold data.
 */
#include "ui/displays/common/LevelColumns.h"

#include <algorithm>
#include <limits>

LevelColumns::LevelColumns (const TimeAxis& timeAxis, float columnPixels) : axis (timeAxis)
{
    if (axis.width < 1.0f || ! std::isfinite (axis.shownSeconds))
        return;

    secondsPerColumn = columnPixels / axis.pixelsPerSecond();
    // With 10 s shown, a 4 s span and 0.5 s per column, the columns run from 11 to 21: eleven in
    // all, NaN until filled.
    firstColumn = std::floor ((axis.shownSeconds - axis.spanSeconds) / secondsPerColumn) - 1.0;

    const auto lastColumn = std::floor (axis.shownSeconds / secondsPerColumn) + 1.0;
    levelsDb.assign ((size_t) (lastColumn - firstColumn + 1.0), std::numeric_limits<float>::quiet_NaN());
}

int LevelColumns::indexOf (double seconds) const
{
    const auto column = std::floor (seconds / secondsPerColumn) - firstColumn;
    // A time past the end gives size(), which is no valid index; one before the start gives -1.
    return column >= 0.0 ? (int) std::min (column, (double) size()) : -1;
}

int LevelColumns::add (double seconds, float levelDb)
{
    const auto column = indexOf (seconds);

    if (column < 0 || column >= size() || ! std::isfinite (levelDb))
        return -1;

    if (! hasData (column) || levelDb > (*this)[column])
        (*this)[column] = levelDb;

    return column;
}

void LevelColumns::bridgeGaps (double stepSeconds)
{
    // Steps of 5 ms over 2 ms columns allow up to three empty columns in a row; a longer hole
    // stays open.
    const auto longestGap = std::max (std::ceil (stepSeconds / secondsPerColumn), 1.0);
    auto previous = -1;

    for (int column = 0; column < size(); ++column)
    {
        if (! hasData (column))
            continue;

        if (previous >= 0 && column - previous - 1 <= longestGap)
            std::fill (levelsDb.begin() + previous + 1, levelsDb.begin() + column,
                       std::max ((*this)[previous], (*this)[column]));

        previous = column;
    }
}
