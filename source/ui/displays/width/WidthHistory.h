#pragma once

#include "grading/LaneVerdict.h"

#include <optional>

/** A verdict's width series made fit to draw: quiet frames dropped, the rest smoothed. */
class WidthHistory
{
public:
    struct Point
    {
        double seconds;
        float width;      // NaN where there is nothing to draw
        float highsWidth; // above 3 kHz; NaN likewise
        float balance;    // -1 is hard left, 1 hard right
        bool followsPrevious;
    };

    WidthHistory() = default;
    explicit WidthHistory (const LaneVerdict&);

    int size() const { return (int) points.size(); }
    const Point& operator[] (int index) const { return points[(size_t) index]; }

    /** The point with a width whose frame holds a time. */
    const Point* pointAt (double seconds) const;

    struct Reading
    {
        float width = 0.0f, balance = 0.0f;
    };

    /** The mean of the half second before a time, unless the vocal has been quiet for a second. */
    std::optional<Reading> readingAt (double seconds) const;

private:
    std::vector<Point> points;
};
