#pragma once

#include "ui/displays/common/Axes.h"

#include <vector>

/**
    A fine level series reduced to one value per pixel column, so that a frame costs in proportion to the plot's
    width. The columns are fixed in analysed time, which keeps shapes from shimmering while the plot scrolls.
*/
class LevelColumns
{
public:
    /** Covers the axis and a little more on each side. */
    explicit LevelColumns (const TimeAxis& axis, float columnPixels = 1.0f);

    /** Raises the column that holds a time to a level. Returns the column, or -1 for a time off the plot or a
        level that is not a number. */
    int add (double seconds, float levelDb);

    /** The column that holds a time, held within one column of either end. */
    int indexOf (double seconds) const;

    /** Fills the empty columns that lie between two neighbouring steps with the louder of the two. */
    void bridgeGaps (double stepSeconds);

    int size() const { return (int) levelsDb.size(); }
    double columnSeconds() const { return secondsPerColumn; }
    bool hasData (int column) const { return ! std::isnan (levelsDb[(size_t) column]); }

    /** NaN for a column without data. */
    float operator[] (int column) const { return levelsDb[(size_t) column]; }
    float& operator[] (int column) { return levelsDb[(size_t) column]; }

    /** The x of a column's left edge; add 0.5 for its centre. */
    float xOf (double column) const { return axis.xOf ((firstColumn + column) * secondsPerColumn); }

private:
    TimeAxis axis;
    double secondsPerColumn = 1.0;
    double firstColumn = 0.0;
    std::vector<float> levelsDb;
};
