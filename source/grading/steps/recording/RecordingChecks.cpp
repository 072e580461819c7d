/*
 * Looks for faults in how a vocal was recorded and turns each into a finding with a severity, a
 * major flag, a penalty and advice. Most costs grow in a straight line with the distance past a
 * threshold, up to a cap; hum and missing bandwidth come in two fixed sizes. Clipping, hum,
 * microphone and room are measured here from the pass, while noise and gain are judged from levels
 * already in the verdict. The checks share no state but the verdict and do not read each other's
 * results, though their findings are listed in the order of the calls.
 */
#include "grading/steps/recording/RecordingChecks.h"

#include "grading/NumberText.h"
#include "grading/steps/FindingParts.h"
#include "grading/steps/recording/Clipping.h"
#include "grading/steps/recording/RoomDecay.h"

namespace grading
{
namespace
{
using numbers::whole;
using statistics::roundHalfUp;

/** What a fault costs for each unit by which it is over its threshold. */
struct Cost
{
    // For clippingCost, 1% of flat-topped samples is an excess of 1 and costs 10 + 22 = 32 points;
    // the cap of 60 is reached at a little over 5%.
    float penaltyFor (float excess) const { return std::min (leastPenalty + penaltyPerUnit * excess, mostPenalty); }
    int severityFor (float excess) const { return severityOf (leastSeverity + severityPerUnit * excess); }

    // A cost that leaves out the least values starts from 0 at its threshold and grows from there.
    float leastPenalty = 0.0f, penaltyPerUnit, mostPenalty;
    double leastSeverity = 0.0, severityPerUnit;
};

/** The cost of a fault that comes in two sizes only. */
struct FixedCost
{
    int penalty, severity;
};

constexpr float majorClipPercent = 0.5f;
// Two decimals would blur the smallest amounts that are reported: 0.024% would read as 0.02%.
constexpr float threeDecimalsBelowPercent = 0.1f;

/** The unit is the square root of the percentage. */
constexpr Cost clippingCost {
    .leastPenalty = 10, .penaltyPerUnit = 22, .mostPenalty = 60, .leastSeverity = 30, .severityPerUnit = 30
};

constexpr float noisyBelowSnrDb = 25.0f;
constexpr float majorBelowSnrDb = 15.0f;
constexpr double noiseSeverityPerDb = 5.0;

// Hum must stand out in most readings: a sung note on a mains frequency does not last.
constexpr std::size_t minimumHumReadings = 4;
// Both must be exceeded: the median by the typical reading, and the lower quartile by the weaker
// ones.
constexpr float humMedianRatio = 12.0f;
constexpr float humQuartileRatio = 8.0f;
constexpr float majorHumRatio = 25.0f;
constexpr FixedCost humCost { 12, 50 }, majorHumCost { 22, 80 };

constexpr float usuallyQuietBelowDb = -36.0f;
constexpr float majorQuietDb = 6.0f;
constexpr Cost quietCost { .penaltyPerUnit = 2, .mostPenalty = 20, .severityPerUnit = 10 };

constexpr float hotPeakDb = -1.0f;
constexpr float hotSignalDb = -8.0f;
constexpr float majorHotSignalDb = -5.0f;
constexpr Cost hotCost { .penaltyPerUnit = 3, .mostPenalty = 15, .severityPerUnit = 15 };

constexpr float boomyRatio = 1.8f;
constexpr float majorBoomyRatio = 3.0f;
constexpr Cost boomCost { .penaltyPerUnit = 8, .mostPenalty = 18, .severityPerUnit = 40 };
// Keeps the proximity ratio from dividing by zero, and marks mids too weak to compare other bands
// with.
constexpr double smallestMagnitude = 1e-10;

// Shares of the mids' magnitude
constexpr double missingAir = 0.01;
constexpr double missingSibilance = 0.06;
constexpr double missingRumble = 0.05;

constexpr FixedCost missingTopCost { 10, 55 }, missingBothEndsCost { 15, 80 };

constexpr std::size_t minimumDecays = 5;
constexpr float roomyBeyondMs = 200.0f;
constexpr float majorRoomMs = 400.0f;
// The share of full severity reaches 1 at a decay of 200 + 250 = 450 ms.
constexpr double fullyRoomyAfterMs = 250.0; // beyond where the finding starts
// At 12 ms a point, the cap below is reached at a decay of about 500 ms.
constexpr float roomMsPerPoint = 12.0f;
constexpr float mostRoomPenalty = 25.0f;

float quietBelowDb (const juce::String& genre)
{
    constexpr std::pair<const char*, float> thresholds[] {
        { "hip-hop", -34.0f },    { "pop", -34.0f },         { "r&b", -35.0f },
        { "electronic", -35.0f }, { "alternative", -37.0f }, { "christian/gospel", -37.0f },
        { "country", -40.0f },
    };

    // The name must match exactly, capitals included; any other genre gets the usual threshold.
    for (const auto& [name, thresholdDb] : thresholds)
        if (genre == name)
            return thresholdDb;

    return usuallyQuietBelowDb;
}

/** How far a mains frequency stands out in three readings of four; 0 when it is not hum. */
float humStrength (const FrameWindow& window, std::size_t frequency)
{
    std::vector<float> ratios;

    for (const auto& frame : window)
        if (frame.humValid)
            ratios.push_back (frame.humRatio[frequency]);

    // The count is tested first, so no percentile is taken of an empty list. A note sung in a
    // third of the readings leaves the median at the level of the rest, and so does not count as
    // hum.
    const auto persistent =
        ratios.size() >= minimumHumReadings && statistics::percentileAt (ratios, 0.5) > humMedianRatio;
    // The lower quartile is the strength that about three readings in four reach, so a few very
    // strong ones cannot inflate it.
    return persistent ? statistics::percentileAt (ratios, 0.25) : 0.0f;
}

using Magnitudes = std::array<double, SpectrumSlice::numMagnitudeBands>;

/** Over the spectra that are more than background. */
std::optional<Magnitudes> meanMagnitudes (const FrameWindow& window)
{
    constexpr float gateShareOfLoudest = 0.0158f; // -36 dB
    constexpr float highestGateRms = 0.005f;

    const auto loudestRms = largest (window, &WindowFrame::loudestSliceRms, 0.0f);
    // A loudest slice of 0.1 RMS puts the gate at 0.00158. Above about 0.32 RMS the fixed limit
    // takes over, so that a very loud passage does not shut out quieter singing.
    const auto gate = std::min (gateShareOfLoudest * loudestRms, highestGateRms);
    Magnitudes means {};
    auto count = 0;

    for (const auto& frame : window)
    {
        for (const auto& slice : frame.spectrumSlices())
        {
            // In a silent window the gate itself is 0, and without the first test silent slices
            // would pass it.
            if (slice.rms > 0.0f && slice.rms >= gate)
            {
                std::ranges::transform (means, slice.meanMagnitude, means.begin(), std::plus<>());
                ++count;
            }
        }
    }

    // With no spectrum above the gate there is nothing to divide by, and checkMicrophone then
    // skips both of its checks.
    if (count == 0)
        return std::nullopt;

    for (auto& mean : means)
        mean /= count;

    return means;
}

void checkProximity (LaneVerdict& verdict, const Magnitudes& mean)
{
    verdict.proximityRatio = (float) (mean[SpectrumSlice::bass] / (mean[SpectrumSlice::lowMid] + smallestMagnitude));

    // A ratio of 2.3 is 0.5 over the threshold and costs 4 points; the cap of 18 is reached at a
    // ratio of 4.05.
    if (const auto excess = verdict.proximityRatio - boomyRatio; excess > 0.0f)
        verdict.recordingFindings.push_back (
            { finding::proximityEffect, boomCost.severityFor (excess), verdict.proximityRatio > majorBoomyRatio,
              roundHalfUp (boomCost.penaltyFor (excess)),
              "Excessive low-end rumble from being too close to the mic. Try backing off 6-8 inches or use a high-pass "
              "filter." });
}

void checkBandwidth (LaneVerdict& verdict, const Magnitudes& mean)
{
    const auto mids = mean[SpectrumSlice::mid];

    // The mids are tested first because the other tests divide by them. Both the air and the
    // sibilance must be weak: a voice with clear sibilants shows that the microphone does pass
    // highs.
    if (mids < smallestMagnitude || mean[SpectrumSlice::air] / mids >= missingAir
        || mean[SpectrumSlice::sibilance] / mids > missingSibilance)
        return;

    // With mids at 1, air at 0.005 and sibilance at 0.04, a rumble of 0.03 means both ends are
    // missing and costs 15 points; a rumble of 0.1 means only the top is, and costs 10.
    const auto bothEnds = mean[SpectrumSlice::rumble] / mids < missingRumble;
    const auto cost = bothEnds ? missingBothEndsCost : missingTopCost;
    verdict.limitedBandwidth = true;
    verdict.bandwidthPenalty = cost.penalty;
    verdict.recordingFindings.push_back (
        { finding::limitedBandwidth, cost.severity, bothEnds, (float) cost.penalty,
          bothEnds ? "Very limited frequency range detected. This mic rolls off both highs and lows, so you're missing "
                     "a lot of detail. An external mic would be a huge upgrade."
                   : "Almost no energy above 10kHz. Your mic may be cutting off the high-end detail and air that makes "
                     "a vocal sparkle." });
}

// Expects a decay beyond roomyBeyondMs, which checkRoom ensures; a shorter one would give a
// negative penalty. A decay of 320 ms is 120 ms over: a share of 0.48, 10 points, and not major.
Finding roomFinding (float decayMs)
{
    const auto excessMs = decayMs - roomyBeyondMs;
    const auto major = decayMs > majorRoomMs;
    const auto decay =
        "phrases take ~" + whole (decayMs) + " ms to fall 20 dB after they end (a dry vocal takes under 100). ";

    return { finding::roomReflections, severityOfShare (excessMs / fullyRoomyAfterMs), major,
             std::min (roundHalfUp (excessMs / roomMsPerPoint), mostRoomPenalty),
             major ? "The room is in the recording: " + decay
                         + "Treat the space behind and beside you, or record closer to the mic in a smaller spot - "
                           "reverb this baked-in can't be removed later."
                   : "Some room in the recording: " + decay
                         + "Moving blankets or panels behind you and around the mic would tighten it up." };
}
} // namespace

void checkClipping (LaneVerdict& verdict, const Pass& pass)
{
    const ClipCeiling ceiling (pass.window);
    std::int64_t samples = 0, clipped = 0;

    for (const auto& frame : pass.window)
    {
        // Every frame adds to the total, clipped or not, so the percentage is of the whole window
        // and not of its loud frames.
        samples += frame.sampleCount;
        clipped += ceiling.clippedSamplesOf (frame);
    }

    const auto percent = samples > 0 ? (float) ((double) clipped * 100.0 / (double) samples) : 0.0f;
    verdict.clipPercent = percent;

    // The square root lets small amounts weigh more: 0.04% gives 0.2 and 0.16% gives 0.4, so four
    // times the clipping only doubles the excess. At 0.04% the penalty is 10 + 22 * 0.2 = 14.4
    // points.
    if (percent > ClipCeiling::toleratedPercent)
        verdict.recordingFindings.push_back (
            { finding::clipping, clippingCost.severityFor (std::sqrt (percent)), percent > majorClipPercent,
              clippingCost.penaltyFor (std::sqrt (percent)),
              "Clipping: " + numbers::fixed (percent, percent < threeDecimalsBelowPercent ? 3 : 2)
                  + "% of the audio is flat-topped (peaks were cut off somewhere in the chain, at whatever level the "
                    "file sits now). EQ and compression can't repair it - re-record or re-bounce with more "
                    "headroom." });
}

void checkNoise (LaneVerdict& verdict)
{
    // The penalty is what the ratio alone takes off a full score. At 20 dB scoreOfSnr gives 45, so
    // the finding costs 55 points, with 5 * 5 = 25 going into the severity.
    if (const auto snrDb = verdict.snrDb; snrDb < noisyBelowSnrDb)
        verdict.recordingFindings.push_back (
            { finding::roomNoise, severityOf (noiseSeverityPerDb * (noisyBelowSnrDb - snrDb)), snrDb < majorBelowSnrDb,
              100.0f - scoreOfSnr (snrDb),
              "Low signal-to-noise ratio (" + whole (snrDb) + "dB), background noise is audible" });
}

void checkHum (LaneVerdict& verdict, const Pass& pass)
{
    // Starting from the quartile's threshold makes the loop do two jobs: a frequency must exceed
    // it to be hum at all, and must beat the strongest so far to replace it. Only one frequency is
    // reported, and on a tie the first one stays.
    auto strongest = humQuartileRatio;

    for (std::size_t frequency = 0; frequency < FrameStats::humHz.size(); ++frequency)
    {
        if (const auto strength = humStrength (pass.window, frequency); strength > strongest)
        {
            strongest = strength;
            verdict.humFound = true;
            verdict.humHz = (int) FrameStats::humHz[frequency];
        }
    }

    const auto major = strongest > majorHumRatio;
    const auto cost = major ? majorHumCost : humCost;

    if (verdict.humFound)
        verdict.recordingFindings.push_back (
            { finding::hum, cost.severity, major, (float) cost.penalty,
              "Electrical hum detected at " + whole (verdict.humHz) + "Hz, likely from power lines or equipment",
              (float) verdict.humHz });
}

void checkGain (LaneVerdict& verdict, const Pass& pass)
{
    // Positive when the signal is below what is usual for the lane's genre. A pop vocal at -39 dB
    // lacks 5 dB against -34 and costs 10 points; only a lack of more than 6 dB is major.
    const auto lackDb = quietBelowDb (laneKeys::genreOf (pass.references.laneKey)) - verdict.signalDb;
    const auto excessDb = verdict.signalDb - hotSignalDb;

    if (lackDb > 0.0f)
        verdict.recordingFindings.push_back (
            { finding::gainStaging, quietCost.severityFor (lackDb), lackDb > majorQuietDb,
              quietCost.penaltyFor (lackDb),
              "Signal is very quiet (avg " + whole (verdict.signalDb)
                  + "dBFS). Turn up your preamp gain so you're averaging around -18 to -12dBFS." });
    else if (verdict.peakDb > hotPeakDb && excessDb > 0.0f)
        verdict.recordingFindings.push_back ({ finding::gainStaging, hotCost.severityFor (excessDb),
                                               verdict.signalDb > majorHotSignalDb, hotCost.penaltyFor (excessDb),
                                               "Recording is very hot (avg " + whole (verdict.signalDb) + "dBFS, peak "
                                                   + whole (verdict.peakDb)
                                                   + "dBFS). Leave more headroom by turning the gain down." });
}

void checkMicrophone (LaneVerdict& verdict, const Pass& pass)
{
    if (const auto means = meanMagnitudes (pass.window))
    {
        checkProximity (verdict, *means);
        checkBandwidth (verdict, *means);
    }
}

void checkRoom (LaneVerdict& verdict, const Pass& pass)
{
    auto decaysMs = measureRoomDecays (pass);
    // The decays are measured and reported in any mode, but only raw mode can turn them into a
    // finding.
    verdict.roomNotJudged = ! pass.rawMode;
    verdict.roomMeasured = decaysMs.size() >= minimumDecays;
    verdict.decayCount = (int) decaysMs.size();
    verdict.decayMedianMs = statistics::median (decaysMs);
    verdict.decayP25Ms = statistics::lowerQuartile (decaysMs);

    // Judging by the lower quartile means that about three quarters of the tails must last longer
    // than the threshold, so a few long ones are not blamed on the room.
    if (verdict.roomMeasured && pass.rawMode && verdict.decayP25Ms > roomyBeyondMs)
        verdict.recordingFindings.push_back (roomFinding (verdict.decayP25Ms));
}

float scoreOfSnr (float snrDb)
{
    struct Segment
    {
        float fromDb, score, perDb;
    };

    // Ordered from the highest start down, since the first segment that begins below the ratio is
    // used. Each must end at the score where the one above it begins: 45 + 2.5 * 10 = 70 at 30 dB.
    // A ratio of 25 dB scores 45 + 2.5 * 5 = 57.5, and 62.5 dB or more scores 100.
    constexpr Segment segments[] { { 50, 95, 0.4f }, { 40, 85, 1.0f }, { 30, 70, 1.5f },
                                   { 20, 45, 2.5f }, { 10, 12, 3.3f }, { 0, 0, 1.2f } };

    for (const auto& segment : segments)
        if (snrDb > segment.fromDb)
            return std::min (segment.score + segment.perDb * (snrDb - segment.fromDb), 100.0f);

    // Reached at 0 dB or less, where the noise is at least as strong as the signal.
    return 0.0f;
}
} // namespace grading
