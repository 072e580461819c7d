/*
 * Builds made-up frames and references with round numbers, so that a test can tell beforehand what
 * the grading should find. steadyFrame() gives a uniform frame, which Judge::add() feeds to the
 * rolling window as it is and addLevels() first reshapes from a list of levels. The Judge
 * constructor sets up flat equaliser references, and setMetric() adds further ones before a test
 * asks for the verdict.
 */
#include "grading/Judge.h"

#include "grading/Statistics.h"
#include "reference/Bands.h"

#include <numeric>

namespace test
{
namespace
{
constexpr std::size_t subBlocksPerFrame = 20;

/** Power that reads as this level once it is A-weighted. */
float unweighted (double levelDb, double hz)
{
    // Takes the weighting off beforehand: where it is -10 dB, a level of -20 dB is stored as the
    // power of -10 dB.
    return (float) statistics::powerOfDecibels (levelDb - statistics::aWeightingDb (hz));
}

SpectrumSlice flatSlice (float levelDb, float position)
{
    SpectrumSlice slice;
    slice.rms = (float) std::sqrt (statistics::powerOfDecibels (levelDb));
    slice.position = position;
    slice.meanMagnitude.fill (1.0f);

    // The centre of an octave is the geometric mean of its edges.
    for (std::size_t i = 0; i < slice.octavePower.size(); ++i)
        slice.octavePower[i] = unweighted (levelDb, std::sqrt (slice.octaveEdgesHz[i] * slice.octaveEdgesHz[i + 1]));

    for (std::size_t i = 0; i < slice.thirdPower.size(); ++i)
        slice.thirdPower[i] = unweighted (levelDb, bands::centresHz[i]);

    return slice;
}

EqCurves flatCurves (std::size_t size)
{
    const auto all = [size] (float value) { return std::vector<float> (size, value); };
    return { 100, all (0), all (-3), all (-2), all (-1), all (1), all (2), all (3), all (2) };
}
} // namespace

FrameStats steadyFrame (float levelDb)
{
    const auto power = (float) statistics::powerOfDecibels (levelDb);

    FrameStats frame;
    frame.rmsDb = levelDb;
    frame.peakDb = levelDb + 12.0f;
    // Four times the RMS is 12.04 dB, in line with the peak above. At -20 dB the power is 0.01,
    // maxAbs 0.4 and the peak -8 dB.
    frame.maxAbs = 4.0f * std::sqrt (power);
    frame.vocalKPower = power;
    frame.sampleCount = 4410;
    // The bins are 0.1 dB wide and start at -80 dB, so a peak of -8 dB falls into bin 720. The
    // clamp keeps extreme levels inside bins 0 to 800.
    frame.levelHistogram[(std::size_t) std::clamp (std::lround ((frame.peakDb + 80.0f) * 10.0f), 0L, 800L)] = 4410;

    frame.sumLL = frame.sumLLLow = frame.sumLLMid = frame.sumLLHigh = 4410.0f * power;
    frame.sumRR = frame.sumRRLow = frame.sumRRMid = frame.sumRRHigh = frame.sumLL;
    // Equal channels with a cross term of 0.8 give a correlation of 0.8, and a side signal about
    // 9.5 dB below the mid.
    frame.sumLR = frame.sumLRLow = frame.sumLRMid = frame.sumLRHigh = 0.8f * frame.sumLL;

    frame.subBlockCount = subBlocksPerFrame;
    frame.subMonoDb.fill (levelDb);
    frame.subBoxDb.fill (levelDb - 6.0f);
    frame.subLowDb.fill (levelDb - 40.0f);
    frame.tenMsCount = 10;
    frame.tenMsDb.fill (levelDb);
    frame.fiftyMsCount = 2;
    frame.fiftyMsRms.fill (std::sqrt (power));
    frame.spectrumCount = 2;
    frame.spectra = { flatSlice (levelDb, 2000.0f), flatSlice (levelDb, 4000.0f) };
    frame.essCount = 17;
    frame.essSlices.fill ({ levelDb - 30.0f, levelDb, levelDb, 4000.0f });
    return frame;
}

WseStats normalStats (float median, float sigma)
{
    WseStats stats;
    stats.valid = stats.hasTails = true;
    stats.n = 100;
    stats.median = median;

    // Sets a pair of percentiles symmetrically. With median 10 and sigma 2, p25 and p75 become
    // 8.65 and 11.35.
    const auto mark = [&] (float& low, float& high, float sigmas)
    {
        low = median - sigmas * sigma;
        high = median + sigmas * sigma;
    };

    mark (stats.p25, stats.p75, 0.6745f);
    mark (stats.p16, stats.p84, 1.0f);
    mark (stats.p2_5, stats.p97_5, 2.0f);
    mark (stats.p0_5, stats.p99_5, 2.58f);
    return stats;
}

Judge::Judge()
{
    FrameFormat format;
    format.octaveBinCount.fill (1);
    format.thirdBinCount.fill (1);
    rolling.configure (format);
    rolling.setToleranceSigma (1.0f);

    eq.overall = { flatCurves (8), flatCurves (30) };
    eq.core_bands = { 1, 2, 3, 4, 5, 6 };
    eq.third_ref = { 13, 14, 15, 16 };
    // Sized first, because iota only fills elements that exist: here with the bands 7 to 25.
    eq.third_core.resize (19);
    std::iota (eq.third_core.begin(), eq.third_core.end(), 7);
}

Judge& Judge::add (const FrameStats& frame, int count)
{
    for (int i = 0; i < count; ++i)
        rolling.accept (frame);

    return *this;
}

Judge& Judge::addLevels (const std::vector<float>& levels,
                         const std::function<void (FrameStats&, std::size_t, std::size_t)>& alter)
{
    // Only whole frames are added: of 50 levels, the last 10 are dropped.
    for (std::size_t start = 0; start + subBlocksPerFrame <= levels.size(); start += subBlocksPerFrame)
    {
        auto frame = steadyFrame();

        for (std::size_t entry = 0; entry < subBlocksPerFrame; ++entry)
        {
            // Two sub-blocks share each 10 ms slot and the later one wins: entries 0 and 1 both
            // write slot 0, which keeps the level of entry 1.
            frame.subMonoDb[entry] = frame.tenMsDb[entry / 2] = levels[start + entry];
            frame.subLowDb[entry] = levels[start + entry] - 40.0f;

            // Runs after the levels are set, so it can override them. The fields that neither
            // touches keep the values of steadyFrame().
            if (alter)
                alter (frame, entry, start + entry);
        }

        add (frame);
    }

    return *this;
}

void Judge::setMetric (const char* key, float median, float sigma)
{
    // Creates the metric, or overwrites the one that an earlier call set for this key.
    auto& metric = metrics.metrics[key];
    metric.ship = "window";
    metric.overall = normalStats (median, sigma);
}

std::vector<std::string> kindsOf (const std::vector<Finding>& findings)
{
    std::vector<std::string> kinds;

    for (const auto& found : findings)
        kinds.push_back (found.kind.toStdString());

    return kinds;
}
} // namespace test
