#pragma once

#include "grading/WindowFrame.h"

#include <algorithm>
#include <deque>
#include <functional>

/** The last two minutes of frames, oldest first, and what has slid out of them. */
struct FrameWindow
{
    /** A view of the end of the window, oldest first. */
    struct Newest
    {
        auto begin() const { return all.end() - (std::ptrdiff_t) count; }
        auto end() const { return all.end(); }
        std::size_t size() const { return count; }

        const std::deque<WindowFrame>& all;
        std::size_t count;
    };

    static constexpr std::size_t maxFrames = 1200;

    /** What a search for the loudest of no frames gives. */
    static constexpr float noLevelDb = -200.0f;

    /** Appends a frame, and lets the oldest go when the window is full. */
    void push (const FrameStats& frame, std::int32_t frameIndex)
    {
        if (frames.size() == maxFrames)
        {
            evictedSubBlocks += frames.front().subBlockCount;
            evictedEssSlices += frames.front().essCount;
            frames.pop_front();
        }

        frames.emplace_back (frame, frameIndex);
    }

    auto begin() const { return frames.begin(); }
    auto end() const { return frames.end(); }
    std::size_t size() const { return frames.size(); }

    /** The newest frames, at most this many. */
    Newest last (std::size_t count) const { return { frames, std::min (count, size()) }; }

    std::deque<WindowFrame> frames;

    // With these, an event keeps its position while the window slides.
    std::uint32_t evictedSubBlocks = 0;
    std::uint32_t evictedEssSlices = 0;
};

/** The largest value of a member, or of a function, over some frames. */
template <typename Frames, typename Value>
float largest (const Frames& frames, Value value, float atLeast = FrameWindow::noLevelDb)
{
    for (const WindowFrame& frame : frames)
        atLeast = std::max (atLeast, std::invoke (value, frame));

    return atLeast;
}

/** Lets through the frames within 30 dB of the loudest: those over which the crest factor is taken. */
class CrestGate
{
public:
    template <typename Frames>
    explicit CrestGate (const Frames& frames) : loudestDb (largest (frames, &WindowFrame::rmsDb))
    {
    }

    bool signalPresent() const { return loudestDb > signalFloorDb; }

    bool passes (const WindowFrame& frame) const
    {
        return signalPresent() && frame.rmsDb > loudestDb - rangeDb && frame.rmsDb > frameFloorDb;
    }

private:
    static constexpr float signalFloorDb = -60.0f;
    static constexpr float frameFloorDb = -90.0f;
    static constexpr float rangeDb = 30.0f;

    float loudestDb;
};

/** Lets through the frames in which the singer is heard: those within 35 LU of the loudest. */
class ActivityGate
{
public:
    explicit ActivityGate (const FrameWindow& window)
        : gateLufs (std::max (WindowFrame::absoluteGateLufs, largest (window, &WindowFrame::loudness) - rangeLu))
    {
    }

    bool passes (const WindowFrame& frame) const { return frame.loudness >= gateLufs; }

private:
    static constexpr float rangeLu = 35.0f;

    float gateLufs;
};
