/*
 * Turns a verdict's separate series into points ready to draw. Frames that are too quiet lose
 * their width, the others are converted from dB, each run of neighbouring frames is smoothed by
 * itself, and short stretches of highs are removed before the points are stored. NaN stands for a
 * missing width all the way through, and lookups skip such points. Nothing changes after
 * construction, so new data means a new history.
 */
#include "ui/displays/width/WidthHistory.h"

#include "ui/displays/common/History.h"
#include "ui/displays/common/Runs.h"
#include "ui/displays/width/WidthScale.h"

namespace
{
using Series = std::vector<float>;
using statistics::notMeasured;

float valueAt (const Series& series, int index)
{
    // An index past the end and a value that is not finite both count as not measured, so series
    // of unequal length can be read side by side.
    return (size_t) index < series.size() && std::isfinite (series[(size_t) index]) ? series[(size_t) index]
                                                                                    : notMeasured;
}

float balanceOfDb (float balanceDb)
{
    const auto ratio = statistics::powerOfDecibels (balanceDb);
    // Maps a power ratio to -1..1: equal sides give 0, a ratio of 3 gives 0.5 and a third gives
    // -0.5.
    return (float) ((ratio - 1.0) / (ratio + 1.0));
}

/** Frames far under the loudest within a second are tails and breaths, whose width says nothing of the vocal. */
bool isSung (const LaneVerdict& verdict, int index)
{
    constexpr int reachFrames = 10;
    constexpr float rangeDb = 12.0f;

    const auto levelDb = valueAt (verdict.widthLevelSeries, index);
    const auto last = std::min (index + reachFrames, (int) verdict.sideToMidSeries.size() - 1);

    // With a neighbour at -20 dB, a frame at -33 is dropped and one at -31 stays. A level that was
    // not measured fails the comparison and so drops nothing.
    for (auto i = std::max (index - reachFrames, 0); i <= last; ++i)
        if (levelDb < valueAt (verdict.widthLevelSeries, i) - rangeDb)
            return false;

    return ! std::isnan (valueAt (verdict.sideToMidSeries, index));
}

/** A running median of five and then a triangular mean of seven, within first..last. NaN stays NaN. */
void smooth (Series& series, int first, int last)
{
    constexpr int medianReach = 2, meanReach = 3;

    const auto forNeighbours = [&] (const Series& values, int centre, int reach, auto visit)
    {
        // Clamped to the run, so that values from across a gap do not leak in.
        for (auto i = std::max (centre - reach, first); i <= std::min (centre + reach, last); ++i)
            if (! std::isnan (values[(size_t) i]))
                visit (values[(size_t) i], std::abs (i - centre));
    };

    // Medians go into a copy, because each window must see the values as they came and not ones
    // already replaced.
    auto medians = series;
    Series neighbours;

    for (auto i = first; i <= last; ++i)
    {
        neighbours.clear();
        forNeighbours (series, i, medianReach, [&] (float value, int) { neighbours.push_back (value); });

        if (! std::isnan (series[(size_t) i]))
            medians[(size_t) i] = statistics::percentileAt (neighbours, 0.5);
    }

    for (auto i = first; i <= last; ++i)
    {
        auto sum = 0.0f, weights = 0.0f;
        forNeighbours (medians, i, meanReach,
                       [&] (float value, int distance)
                       {
                           // The weights fall 4, 3, 2, 1 with distance and add up to 16 in a full
                           // window. Dividing by the sum in use keeps the ends of a run from
                           // sinking towards zero.
                           const auto weight = (float) (meanReach + 1 - distance);
                           sum += value * weight;
                           weights += weight;
                       });

        if (! std::isnan (medians[(size_t) i]))
            series[(size_t) i] = sum / weights;
    }
}

/** Drops stretches too short to read as a line. */
void prune (Series& series, int first, int last)
{
    constexpr int shortestLine = 4;
    const auto start = series.begin() + first;

    // The indices here count from first, which is why the series is reached through start.
    runs::forEach (
        last - first + 1, [&] (int i) { return ! std::isnan (start[i]); },
        [&] (int from, int to)
        {
            if (to - from + 1 < shortestLine)
                std::fill (start + from, start + to + 1, notMeasured);
        });
}
} // namespace

WidthHistory::WidthHistory (const LaneVerdict& verdict)
{
    const auto count = (int) verdict.sideToMidSeries.size();
    const auto& frames = verdict.widthFrameIndex;
    const auto isNumbered = [&] (int i) { return (size_t) i < frames.size(); };
    const auto follows = [&] (int i)
    { return i > 0 && isNumbered (i) && frames[(size_t) i] - frames[(size_t) i - 1] == 1; };

    // Balance starts at 0, the centre, and not at NaN, so it can be added to a position at any
    // point.
    Series width ((size_t) count, notMeasured), highs = width, balance ((size_t) count, 0.0f);

    for (int i = 0; i < count; ++i)
    {
        if (! isSung (verdict, i))
            continue;

        const auto lean = balanceOfDb (valueAt (verdict.balanceSeries, i));
        width[(size_t) i] = widthOfSideToMid (valueAt (verdict.sideToMidSeries, i));
        highs[(size_t) i] = widthOfSideToMid (valueAt (verdict.highSideToMidSeries, i));
        balance[(size_t) i] = std::isnan (lean) ? 0.0f : lean;
    }

    // A frame without a width or after a jump in numbering begins a new run. Smoothing leaves NaN
    // as NaN, so this test holds while the series are being rewritten.
    runs::forEach (
        count, [] (int) { return true; },
        [&] (int i) { return ! std::isnan (width[(size_t) i]) && (follows (i) || ! isNumbered (i)); },
        [&] (int first, int last)
        {
            for (auto* series : { &width, &highs, &balance })
                smooth (*series, first, last);

            prune (highs, first, last);
        });

    for (int i = 0; i < count; ++i)
    {
        // Without frame numbers the times are counted back from the end: of 50 frames the last
        // lies at analysedSeconds and the first 49 frames earlier.
        const auto seconds = isNumbered (i) ? history::secondsOf (frames[(size_t) i])
                                            : verdict.analysedSeconds - history::frameSeconds * (count - i - 1);
        points.push_back ({ seconds, width[(size_t) i], highs[(size_t) i], balance[(size_t) i], follows (i) });
    }
}

// The pointer leads into this history's own points, so it must not outlive the history or an
// assignment to it.
const WidthHistory::Point* WidthHistory::pointAt (double seconds) const
{
    for (const auto& point : points)
        if (juce::exactlyEqual (history::frameAt (seconds),
                                history::frameAt (point.seconds - history::frameSeconds / 2.0))
            && ! std::isnan (point.width))
            return &point;

    return nullptr;
}

std::optional<WidthHistory::Reading> WidthHistory::readingAt (double seconds) const
{
    constexpr double staleSeconds = 1.0;
    constexpr int averagedPoints = 5;

    auto newest = size() - 1;

    // The search runs from the back and takes the points to be in order of time. An empty history
    // starts at -1 and gives no reading.
    while (newest >= 0 && (std::isnan ((*this)[newest].width) || (*this)[newest].seconds > seconds))
        --newest;

    if (newest < 0 || seconds - (*this)[newest].seconds >= staleSeconds)
        return {};

    Reading sum;
    auto count = 0.0f;

    // Points without a width take up one of the five places but do not enter the mean. The newest
    // one has a width, so count is at least 1.
    for (auto i = std::max (newest - averagedPoints + 1, 0); i <= newest; ++i)
    {
        if (! std::isnan ((*this)[i].width))
        {
            sum.width += (*this)[i].width;
            sum.balance += (*this)[i].balance;
            count += 1.0f;
        }
    }

    return Reading { sum.width / count, sum.balance / count };
}
