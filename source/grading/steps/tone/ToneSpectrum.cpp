/*
 * Averages the power of a window's louder slices and turns it into A-weighted band levels. The
 * loudest slice sets a gate, the slices that pass are summed as linear power, and the sums become
 * two views: broad regions relative to one reference region, and thirds that stay absolute until
 * thirdsRelativeTo picks their zero. A window that is too quiet, or has too few slices above the
 * gate, gives nothing.
 */
#include "grading/steps/tone/ToneSpectrum.h"

#include "grading/Statistics.h"
#include "reference/Bands.h"

namespace grading
{
namespace
{
constexpr float quietestTakeRms = 0.0001f;
constexpr float gateShareOfLoudest = 0.05f;
constexpr float highestGateRms = 0.015f;
constexpr int minimumSlices = 20;

constexpr std::size_t referenceRegion = 3;
constexpr double emptyRegionDb = -100.0;

struct PowerSums
{
    std::array<double, SpectrumSlice::numOctaves> octaves {};
    std::array<double, SpectrumSlice::numThirds> thirds {};
    int slices = 0;

    void add (const SpectrumSlice& slice)
    {
        std::ranges::transform (octaves, slice.octavePower, octaves.begin(), std::plus<>());
        std::ranges::transform (thirds, slice.thirdPower, thirds.begin(), std::plus<>());
        ++slices;
    }

    /** The level of a band's mean bin, if it holds anything. */
    std::optional<double> levelOf (double sum, int bins) const
    {
        // Written as a negation so that a NaN sum is turned away too.
        if (bins <= 0 || ! (sum > 0.0))
            return std::nullopt;

        // Power is averaged before the logarithm: a sum of 40 over 20 slices and 2 bins is a mean
        // of 1, hence 0 dB.
        return 10.0 * std::log10 (sum / slices / bins);
    }
};

ToneSpectrum::Regions regionsOf (const PowerSums& sums, const FrameFormat& format)
{
    const auto weightedDb = [&] (std::size_t region)
    {
        const auto& edges = SpectrumSlice::octaveEdgesHz;
        // An empty region gets a floor instead of NaN, so the subtraction in regionsOf still has a
        // number. The weighting is read at the geometric middle of the region's edges.
        return sums.levelOf (sums.octaves[region], format.octaveBinCount[region]).value_or (emptyRegionDb)
               + statistics::aWeightingDb (std::sqrt (edges[region] * edges[region + 1]));
    };

    const auto referenceDb = weightedDb (referenceRegion);
    ToneSpectrum::Regions regions {};

    for (std::size_t region = 0; region < regions.size(); ++region)
        regions[region] = (float) (weightedDb (region) - referenceDb);

    return regions;
}

ToneSpectrum::Thirds thirdsOf (const PowerSums& sums, const FrameFormat& format)
{
    ToneSpectrum::Thirds thirds {};

    for (std::size_t band = 0; band < thirds.size(); ++band)
    {
        const auto level = sums.levelOf (sums.thirds[band], format.thirdBinCount[band]);
        thirds[band] =
            level ? (float) (*level + statistics::aWeightingDb (bands::centresHz[band])) : statistics::notMeasured;
    }

    return thirds;
}
} // namespace

std::optional<ToneSpectrum> ToneSpectrum::measure (const FrameWindow& window, const FrameFormat& format)
{
    const auto loudestRms = largest (window, &WindowFrame::loudestSliceRms, 0.0f);

    if (loudestRms < quietestTakeRms)
        return std::nullopt;

    // The gate follows the take up to a loudest RMS of 0.3: 0.2 gives 0.01. Beyond that the cap
    // holds, so 0.5 gives 0.015 and not 0.025.
    const auto gate = std::min (gateShareOfLoudest * loudestRms, highestGateRms);
    PowerSums sums;

    for (const auto& frame : window)
        for (const auto& slice : frame.spectrumSlices())
            if (slice.rms >= gate)
                sums.add (slice);

    if (sums.slices < minimumSlices)
        return std::nullopt;

    return ToneSpectrum { regionsOf (sums, format), thirdsOf (sums, format) };
}

ToneSpectrum::Thirds ToneSpectrum::thirdsRelativeTo (const std::vector<int>& referenceBands) const
{
    const auto reference = valuesAt (thirdDb, referenceBands);
    // With no measured reference band this is NaN, which the subtraction below spreads to the
    // whole result.
    const auto referenceDb = reference.empty() ? statistics::notMeasured : (float) statistics::mean (reference);
    auto relative = thirdDb;

    for (auto& level : relative)
        level -= referenceDb;

    return relative;
}

std::vector<float> valuesAt (std::span<const float> values, const std::vector<int>& indices)
{
    std::vector<float> chosen;

    // The cast makes a negative index huge, so the one size check rejects both ends.
    for (const auto index : indices)
        if ((std::size_t) index < values.size() && std::isfinite (values[(std::size_t) index]))
            chosen.push_back (values[(std::size_t) index]);

    return chosen;
}
} // namespace grading
