#pragma once

#include "grading/FrameWindow.h"
#include "grading/steps/Scratch.h"

#include <vector>

/** A track is one of the frames' short lists, joined over the whole window. */
namespace grading
{
/** The member of a frame that says how many entries one of its lists has. */
using EntryCount = std::uint8_t FrameStats::*;

/** Joins a list of every frame into a list lent by the pool. */
template <typename Entry, std::size_t capacity>
LentList<Entry> gatherTrack (const FrameWindow& window, std::array<Entry, capacity> FrameStats::*list, EntryCount count,
                             ScratchPool<Entry>& pool)
{
    // Copying whole lists and letting the next overwrite the unused end beats copies of varying length.
    LentList<Entry> track (pool, FrameWindow::maxFrames * capacity);
    const auto room = track.entries();
    std::size_t size = 0;

    for (const auto& frame : window)
    {
        std::copy_n ((frame.*list).data(), capacity, room.data() + size);
        size += frame.*count;
    }

    track.shortenTo (size);
    return track;
}

/** valueOf (frame, entry) for the last entries of a track, which must have that many. */
template <typename ValueOf>
auto endOfTrack (const FrameWindow& window, EntryCount count, std::size_t size, ValueOf valueOf)
{
    std::vector<std::invoke_result_t<ValueOf, const WindowFrame&, std::size_t>> values (size);

    for (auto frame = window.frames.rbegin(); size > 0; ++frame)
        for (std::size_t entry = (*frame).*count; entry > 0 && size > 0;)
            values[--size] = valueOf (*frame, --entry);

    return values;
}

/** When each of the last entries of a track ends, in seconds on the take's timeline. */
inline std::vector<double> timesAtEndOfTrack (const FrameWindow& window, EntryCount count, std::size_t size)
{
    return endOfTrack (window, count, size,
                       [count] (const WindowFrame& frame, std::size_t entry)
                       { return (frame.frameIndex + (double) (entry + 1) / (frame.*count)) * FrameStats::seconds; });
}

/** The mean of any stretch of a track, in constant time. Holds a list of the pool for as long as it lives. */
class StretchMeans
{
public:
    StretchMeans (std::span<const float> track, ScratchPool<double>& pool) : sums (pool, track.size() + 1)
    {
        const auto running = sums.entries();
        auto sum = running[0] = 0.0;

        for (std::size_t i = 0; i < track.size(); ++i)
            running[i + 1] = sum += track[i];
    }

    /** Of the entries from start on. */
    template <std::size_t length>
    float from (std::size_t start) const
    {
        return (float) ((sums[start + length] - sums[start]) * (1.0 / length));
    }

private:
    LentList<double> sums;
};

/** Follows a scan along a track of levels, and knows how long the level has stayed up. */
class LoudStretch
{
public:
    LoudStretch (std::span<const float> track, float quietBelowDb) : levels (track), gateDb (quietBelowDb) {}

    /** How many entries just before this one are not quiet. The index must never go back. */
    std::size_t lengthBefore (std::size_t index)
    {
        for (; scanned < index; ++scanned)
            length = levels[scanned] < gateDb ? 0 : length + 1;

        return length;
    }

private:
    std::span<const float> levels;
    float gateDb;
    std::size_t scanned = 0;
    std::size_t length = 0;
};

/** The loudest level of a track; -200 dB for an empty one. */
inline float loudestOf (std::span<const float> track)
{
    // Several maxima side by side, so that each comparison need not wait for the one before.
    std::array<float, 8> loudest {};
    loudest.fill (FrameWindow::noLevelDb);

    for (; track.size() >= loudest.size(); track = track.subspan (loudest.size()))
        for (std::size_t i = 0; i < loudest.size(); ++i)
            loudest[i] = std::max (loudest[i], track[i]);

    for (const auto level : track)
        loudest[0] = std::max (loudest[0], level);

    return std::ranges::max (loudest);
}

/** For each frame, the mean K-weighted power of the vocal over that frame and those just before it. */
inline std::vector<double> slidingPower (const FrameWindow& window, std::size_t length)
{
    std::vector<double> means;
    means.reserve (window.size());
    auto leaving = window.begin();
    auto sum = 0.0;

    for (const auto& frame : window)
    {
        sum += frame.vocalKPower;

        if (means.size() >= length)
            sum -= (leaving++)->vocalKPower;

        means.push_back (std::max (sum, 0.0) / (double) std::min (means.size() + 1, length));
    }

    return means;
}
} // namespace grading
