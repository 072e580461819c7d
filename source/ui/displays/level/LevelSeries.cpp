/*
 * Turns a history of frames into parallel curves for a plot: loudness and visibility of the vocal,
 * and loudness, a slower base and visibility of the beat. The constructor cuts the history into
 * runs and hands each one to both builders, which append one value per frame to their curves. The
 * builders look only inside their own run, so means, fades and gap filling start afresh after a
 * break.
 */
#include "ui/displays/level/LevelSeries.h"

#include "grading/Statistics.h"
#include "ui/displays/common/Runs.h"

#include <optional>
#include <span>

namespace
{
using Run = std::span<const FramePoint>;

constexpr float silentLufs = -96.0f;
constexpr size_t lineFrames = 10, bandFrames = 20;
constexpr float fadeOutPerFrame = 0.25f;

/** The power mean of a loudness over the frames that end at `last`, counting those that `counts` accepts. */
template <typename Counts>
float meanLoudness (Run run, size_t last, size_t frames, float FramePoint::*loudness, Counts counts)
{
    double power = 0.0, count = 0.0;

    // The window shrinks near the start of a run: with last = 3 and frames = 10 it holds the four
    // points 0 to 3. Rejected and non-finite points stay out of both the sum and the count, so
    // they don't pull the mean down.
    for (const auto& point : run.first (last + 1).last (std::min (frames, last + 1)))
    {
        if (counts (point) && std::isfinite (point.*loudness))
        {
            power += statistics::powerOfDecibels (point.*loudness);
            count += 1.0;
        }
    }

    return count > 0.0 ? (float) statistics::decibelsOfPower (power / count) : silentLufs;
}

/** A breath of up to three frames between two sung ones does not break the line. */
bool isSung (Run run, size_t index)
{
    constexpr size_t longestBreath = 3;
    auto before = index, after = index;

    while (before > 0 && ! run[before].loud)
        --before;

    while (after + 1 < run.size() && ! run[after].loud)
        ++after;

    // Both ends must be loud, so quiet at the start or end of a run is no breath. Loud frames at 4
    // and 8 enclose three quiet ones and 8 - 4 = 4 just passes; a fourth quiet frame makes it 5.
    return run[before].loud && run[after].loud && after - before <= longestBreath + 1;
}

/** The nearest point with a beat, the earlier of two equally near. */
std::optional<size_t> nearestBeat (Run run, size_t index)
{
    for (size_t distance = 0; distance < run.size(); ++distance)
    {
        if (distance <= index && run[index - distance].hasBeat)
            return index - distance;

        if (index + distance < run.size() && run[index + distance].hasBeat)
            return index + distance;
    }

    return {};
}
} // namespace

LevelSeries::LevelSeries (std::vector<FramePoint> history) : points (std::move (history))
{
    runs::forEachOfFrames (points,
                           [this] (int first, int last)
                           {
                               addVocalRun (first, last);
                               addBeatRun (first, last);
                           });
}

bool LevelSeries::hasBeat() const
{
    return std::any_of (points.begin(), points.end(), [] (const auto& point) { return point.hasBeat; });
}

void LevelSeries::addVocalRun (int first, int last)
{
    constexpr float fadeInFrames = 5.0f;

    const Run run (points.begin() + first, points.begin() + last + 1);
    auto sungFrames = 0.0f, quietFrames = 0.0f, sungAlpha = 0.0f, heldLufs = silentLufs;

    for (size_t i = 0; i < run.size(); ++i)
    {
        if (isSung (run, i))
        {
            heldLufs = meanLoudness (run, i, lineFrames, &FramePoint::loudness, [] (const auto&) { return true; });
            sungAlpha = std::min (++sungFrames / fadeInFrames, 1.0f);
            quietFrames = 0.0f;
        }
        else
        {
            sungFrames = 0.0f;
            ++quietFrames;
        }

        vocalLine.push_back (heldLufs);
        // After a full fade-in, quiet frames give 0.75, 0.5, 0.25 and 0. After only two sung
        // frames sungAlpha is 0.4, and as the upper limit it makes that 0.4, 0.4, 0.25 and 0, so a
        // short note doesn't brighten as it ends.
        vocalAlpha.push_back (juce::jlimit (0.0f, sungAlpha, 1.0f - fadeOutPerFrame * quietFrames));
    }
}

void LevelSeries::addBeatRun (int first, int last)
{
    const Run run (points.begin() + first, points.begin() + last + 1);

    for (size_t i = 0; i < run.size(); ++i)
    {
        const auto source = nearestBeat (run, i);
        const auto meanOver = [&] (size_t frames)
        {
            // The window ends at the source, not at i, so a gap repeats the mean of its nearest
            // beat.
            return source ? meanLoudness (run, *source, frames, &FramePoint::beatLoudness,
                                          [] (const auto& point) { return point.hasBeat; })
                          : silentLufs;
        };

        beatLine.push_back (meanOver (lineFrames));
        beatBand.push_back (meanOver (bandFrames));
        // The casts come before the subtraction because size_t would wrap when the source lies
        // ahead of i. One frame away gives 0.75, four or more give 0.
        beatAlpha.push_back (source ? std::max (1.0f - fadeOutPerFrame * std::abs ((float) i - (float) *source), 0.0f)
                                    : 0.0f);
    }
}
