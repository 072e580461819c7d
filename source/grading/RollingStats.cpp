/*
 * Keeps a rolling window of measured frames and turns it into short-term levels, plot points and a
 * graded verdict. A frame passes through receive() first, which checks its generation, counts gaps
 * and notes its levels; accept() then puts it into the window that history() and compute() read.
 * Time is counted apart from storage, so advanceTimeline() leaves a gap on the timeline where
 * nothing was stored.
 */
#include "grading/RollingStats.h"

#include "grading/Scores.h"
#include "grading/Statistics.h"
#include "grading/steps/Steps.h"

namespace
{
constexpr float minimumToleranceSigma = 0.5f;
constexpr float maximumToleranceSigma = 4.0f;

constexpr std::size_t historyFrames = 360;
constexpr std::size_t peakFrames = 2;
constexpr std::size_t rmsFrames = 3;
} // namespace

void RollingStats::reset (int generation)
{
    take = Take();
    // Must follow the assignment, which puts the generation back to its default.
    take.generation = generation;
}

void RollingStats::setToleranceSigma (float sigma)
{
    toleranceSigma = std::clamp (sigma, minimumToleranceSigma, maximumToleranceSigma);
}

bool RollingStats::receive (const FrameStats& frame)
{
    if (frame.generation != take.generation)
        return false;

    // The first frame of a take only sets the starting point. After that a jump counts as loss:
    // with 8 expected, frame 11 adds 3. A number below the expected one adds nothing.
    if (take.framesReceived > 0 && frame.sequence > take.nextSequence)
        take.missedFrames += frame.sequence - take.nextSequence;

    take.nextSequence = frame.sequence + 1;
    ++take.framesReceived;

    auto& recent = take.recentLevels;
    // Copying from the back moves each entry before it is overwritten; the oldest drops out.
    std::copy_backward (recent.begin(), recent.end() - 1, recent.end());
    recent.front() = { frame.peakDb, frame.rmsDb, frame.vocalKPower };
    return true;
}

void RollingStats::accept (const FrameStats& frame)
{
    // The frame takes the current place before the counter moves on, so two accepted frames never
    // share one.
    take.window.push (frame, (std::int32_t) take.timelineCounter);
    ++take.timelineCounter;
    ++take.framesAccepted;
}

float RollingStats::loudestStereoLevelDb() const
{
    return largest (take.window, [] (const WindowFrame& frame) { return frame.image[WidthBand::broadband].levelDb; });
}

RollingStats::ShortTermLevels RollingStats::shortTermLevels() const
{
    const auto count = std::min<std::size_t> (take.framesReceived, take.recentLevels.size());

    if (count == 0)
        return {};

    auto peakDb = take.recentLevels.front().peakDb;
    auto rmsPower = 0.0;
    auto kPower = 0.0;

    for (std::size_t age = 0; age < count; ++age)
    {
        const auto& level = take.recentLevels[age];
        kPower += level.vocalKPower;

        if (age < rmsFrames)
            rmsPower += statistics::powerOfDecibels (level.rmsDb);

        if (age < peakFrames)
            peakDb = std::max (peakDb, level.peakDb);
    }

    // Levels are averaged as power: -10 and -20 dB give 0.055, about -12.6 dB. Early in a take the
    // divisor is the number of frames there are.
    return { true, peakDb, (float) statistics::decibelsOfPower (rmsPower / (double) std::min (count, rmsFrames)),
             statistics::loudnessOfPower (kPower / (double) count) };
}

void RollingStats::history (std::vector<FramePoint>& points) const
{
    // Both gates are built from the whole window, not just from the frames returned here.
    const CrestGate crestGate (take.window);
    const ActivityGate activity (take.window);
    const auto recent = take.window.last (historyFrames);

    points.clear();
    points.reserve (recent.size());

    for (const auto& frame : recent)
        points.push_back ({ frame.rmsDb, frame.peakDb, frame.loudness, frame.beatLoudness, frame.frameIndex,
                            crestGate.passes (frame), activity.passes (frame), frame.hasBeat });
}

LaneVerdict RollingStats::compute (const References& references) const
{
    LaneVerdict verdict;
    verdict.tolerance = toleranceSigma;
    verdict.rawMode = rawMode;
    verdict.missedFrames = take.missedFrames;
    verdict.framesAccepted = take.framesAccepted;
    verdict.analysedSeconds = take.timelineCounter * FrameStats::seconds;
    verdict.essSliceSeconds = (float) format.essSliceSeconds;
    verdict.seconds = (float) ((double) take.window.size() * FrameStats::seconds);

    // The fields set above are filled in even when nothing can be graded.
    if (take.window.size() == 0 || ! references.isComplete())
        return verdict;

    using namespace grading;
    const Pass pass { take.window, format, references, toleranceSigma, rawMode, scratch };

    for (const auto step : { computeCrest, computeLevel, computeCompression, computeTone, computeRecording,
                             computeWidth, computeSpace, computeEsses, computeMasking, computeCoach })
        step (verdict, pass);

    // Scoring reads the values and flags that the steps wrote, so it comes after them.
    computeScores (verdict, references);
    return verdict;
}
