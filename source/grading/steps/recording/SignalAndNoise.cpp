/*
 * Measures how loud a take is and how loud the steady noise in its pauses is, both from the same
 * 50 ms RMS blocks. The signal is the mean power of the loud blocks; the noise is the median of
 * quiet runs that pass tests of length, steadiness and spectral flatness. For the flatness test a
 * timeline puts block numbers and spectra at sample positions. Noise too close to the signal is
 * left unset, while the signal level is still returned.
 */
#include "grading/steps/recording/SignalAndNoise.h"

#include "grading/Statistics.h"
#include "grading/steps/Tracks.h"

namespace grading
{
namespace
{
constexpr std::size_t minimumBlocks = 20;
constexpr double blockSeconds = 0.05;
constexpr float signalShareOfLoudest = 0.25f;

// Noise is a run of the quietest blocks that holds its level and is not a tone.
constexpr double quietestShare = 0.15;
constexpr std::size_t minimumRunBlocks = 6;
constexpr float steadyWithinDb = 4.0f;
constexpr float noisyAboveFlatness = 0.12f;
constexpr float belowSignalDb = 8.0f;

float decibelsOf (float amplitude)
{
    return 20.0f * std::log10 (amplitude);
}

/** Places blocks and spectra on one axis: samples from the start of the window. */
class Timeline
{
public:
    explicit Timeline (const Pass& pass)
        : blockLength (std::max (std::floor (pass.format.sampleRate * blockSeconds), 1.0))
    {
        const auto frameLength = (double) pass.format.frameLength;
        auto frameStart = 0.0;
        blockEnds.reserve (pass.window.size() * FrameStats::maxFiftyMsBlocks);
        spectra.reserve (pass.window.size() * FrameStats::maxSpectra);

        for (const auto& frame : pass.window)
        {
            // Blocks divide their frame evenly: a frame of 4800 samples with two blocks ends them
            // 2400 and 4800 samples after its start. Index n here must mean the same block as
            // entry n of the gathered track.
            for (int block = 1; block <= frame.fiftyMsCount; ++block)
                blockEnds.push_back (frameStart + frameLength * block / frame.fiftyMsCount);

            for (const auto& slice : frame.spectrumSlices())
                spectra.push_back ({ frameStart + slice.position - pass.format.spectrumFftSize / 2.0, slice.flatness });

            frameStart += frameLength;
        }
    }

    /** The flatness of the spectrum nearest the middle of a run of blocks. All spectra are equally long, so if any
        lies wholly within the run, that one does.
    */
    float flatnessOfRun (std::size_t firstBlock, std::size_t lastBlock) const
    {
        if (spectra.empty())
            return 0.0f;

        // Only block ends are stored, so the start of the run is one block length before its first
        // end.
        const auto middle = (blockEnds[firstBlock] - blockLength + blockEnds[lastBlock]) / 2.0;
        const auto after = std::ranges::lower_bound (spectra, middle, {}, &Spectrum::centre);

        if (after == spectra.begin())
            return after->flatness;

        const auto before = after - 1;
        return (after == spectra.end() || middle - before->centre <= after->centre - middle ? before : after)->flatness;
    }

private:
    struct Spectrum
    {
        double centre;
        float flatness;
    };

    double blockLength;
    std::vector<double> blockEnds;
    std::vector<Spectrum> spectra;
};

float signalLevelDb (std::span<const float> blocks)
{
    // A quarter of the loudest amplitude is about 12 dB down; quieter blocks stay out of the mean.
    const auto gate = signalShareOfLoudest * loudestOf (blocks);
    auto power = 0.0;
    auto count = 0;

    for (const auto rms : blocks)
    {
        if (rms >= gate)
        {
            power += (double) rms * rms;
            ++count;
        }
    }

    return power > 0.0 ? (float) (10.0 * std::log10 (power / count)) : FrameStats::silenceDb;
}

// The run may not be empty or hold a zero, since the quotient needs both extremes; noiseBlocks
// sees to that before it asks.
bool isSteady (std::span<const float> run)
{
    const auto [quietest, loudest] = std::ranges::minmax (run);
    return decibelsOf (loudest / quietest) < steadyWithinDb;
}

std::vector<float> noiseBlocks (std::span<const float> blocks, const Pass& pass)
{
    std::vector<float> sounding (blocks.begin(), blocks.end());
    // Blocks of digital silence would pull the percentile towards zero, and no real noise would
    // then count as quiet.
    std::erase (sounding, 0.0f);

    const auto quietRms = statistics::percentileAt (sounding, quietestShare);
    const Timeline timeline (pass);
    std::vector<float> noise;

    // The block at the end of a run is the one that broke it, so the next search can start just
    // after it.
    for (std::size_t start = 0, end = 0; start < blocks.size(); start = end + 1)
    {
        for (end = start; end < blocks.size() && blocks[end] > 0.0f && blocks[end] <= quietRms;)
            ++end;

        const auto run = blocks.subspan (start, end - start);

        if (run.size() >= minimumRunBlocks && isSteady (run)
            && timeline.flatnessOfRun (start, end - 1) > noisyAboveFlatness)
            noise.insert (noise.end(), run.begin(), run.end());
    }

    return noise;
}
} // namespace

std::optional<SignalAndNoise> measureSignalAndNoise (const Pass& pass)
{
    const auto track =
        gatherTrack (pass.window, &FrameStats::fiftyMsRms, &FrameStats::fiftyMsCount, pass.scratch.lists);
    const auto blocks = track.entries();

    if (blocks.size() < minimumBlocks)
        return std::nullopt;

    SignalAndNoise levels;
    levels.signalDb = signalLevelDb (blocks);

    // With the signal at -20 dB, a median of -27 dB is dropped and one of -35 dB is kept.
    if (auto noise = noiseBlocks (blocks, pass); ! noise.empty())
        if (const auto db = decibelsOf (statistics::percentileAt (noise, 0.5)); db < levels.signalDb - belowSignalDb)
            levels.noiseFloorDb = db;

    return levels;
}
} // namespace grading
