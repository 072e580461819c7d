/*
 * Measures how wide the vocal is in each band and judges it against the lane's hit windows. For
 * each band a BandGate picks the frames that count, measureBand condenses them into medians and a
 * balance, and judge compares the side-to-mid median with the lane. The latest frames are also
 * kept one by one as series. The mono test comes last because it reads the broadband result and
 * then withdraws the judgements already made.
 */
#include "grading/Statistics.h"
#include "grading/steps/Steps.h"

namespace grading
{
namespace
{
constexpr std::array smKeys { metricKeys::sideToMid, metricKeys::sideToMidLow, metricKeys::sideToMidMid,
                              metricKeys::sideToMidHigh };

constexpr int minimumFrames = 10;
constexpr std::size_t seriesFrames = 300;
constexpr float bandRangeDb = 35.0f;
constexpr float monoAtOrBelowDb = -38.0f;

// Positive when the right side is stronger: twice the left's energy gives about +3 dB.
float balanceDb (double leftEnergy, double rightEnergy)
{
    return (float) (10.0 * std::log10 (rightEnergy / leftEnergy));
}

/** Picks the frames that say something about one band: sung, and within 35 dB of the band's loudest. */
class BandGate
{
public:
    // The loudest level is sought over the whole window, sung or not. With a loudest frame at -20
    // dB, only frames above -55 dB count.
    BandGate (const Pass& pass, std::size_t bandIndex)
        : activity (pass.activity),
          band (bandIndex),
          gateDb (largest (pass.window, [bandIndex] (const WindowFrame& f) { return f.image[bandIndex].levelDb; })
                  - bandRangeDb)
    {
    }

    /** The frame's image in this band, or null when the frame does not count. */
    const WindowFrame::Image* imageOf (const WindowFrame& frame) const
    {
        const auto& image = frame.image[band];
        return activity.passes (frame) && image.usable && image.levelDb > gateDb ? &image : nullptr;
    }

private:
    ActivityGate activity;
    std::size_t band;
    float gateDb;
};

WidthBand measureBand (const FrameWindow& window, const BandGate& gate)
{
    std::vector<float> correlations, sideToMids;
    correlations.reserve (window.size());
    sideToMids.reserve (window.size());
    auto left = 0.0, right = 0.0;

    for (const auto& frame : window)
    {
        if (const auto* image = gate.imageOf (frame))
        {
            correlations.push_back (image->correlation);
            sideToMids.push_back (image->sideToMidDb);
            left += image->leftEnergy;
            right += image->rightEnergy;
        }
    }

    const auto frames = (int) correlations.size();

    // Too few frames for a steady median: the count is still reported, and judge leaves the band
    // alone because it is not measured.
    if (frames < minimumFrames)
        return { .frames = frames };

    // The medians keep a few odd frames from moving the result, while the balance sums energy, so
    // louder frames weigh more. The floor keeps a silent left side from causing a division by
    // zero.
    return { true, frames, statistics::median (correlations), statistics::median (sideToMids),
             balanceDb (std::max (left, WindowFrame::smallestEnergy), right) };
}

void fillSeries (LaneVerdict& verdict, const Pass& pass)
{
    const BandGate broadbandGate (pass, WidthBand::broadband), highGate (pass, WidthBand::high);
    constexpr auto gap = statistics::notMeasured;

    for (const auto& frame : pass.window.last (seriesFrames))
    {
        const auto* whole = broadbandGate.imageOf (frame);
        const auto* high = highGate.imageOf (frame);

        // Each list gets one entry per frame, a gap where the frame does not count, so that an
        // index means the same frame in all of them.
        verdict.widthFrameIndex.push_back (frame.frameIndex);
        verdict.sideToMidSeries.push_back (whole != nullptr ? whole->sideToMidDb : gap);
        verdict.balanceSeries.push_back (whole != nullptr ? balanceDb (whole->leftEnergy, whole->rightEnergy) : gap);
        verdict.widthLevelSeries.push_back (whole != nullptr ? whole->levelDb : gap);
        verdict.highSideToMidSeries.push_back (high != nullptr ? high->sideToMidDb : gap);
    }
}

Judgement judge (const WidthBand& band, const std::optional<HitWindow>& hits)
{
    if (! band.measured || ! hits)
        return Judgement::notJudged;

    return hits->contains (band.sideToMidDb) ? Judgement::inside : Judgement::outside;
}
} // namespace

void computeWidth (LaneVerdict& verdict, const Pass& pass)
{
    for (std::size_t band = 0; band < WidthBand::count; ++band)
    {
        verdict.widthBands[band] = measureBand (pass.window, BandGate (pass, band));
        verdict.bandInWindow[band] = judge (verdict.widthBands[band], pass.hitWindow (smKeys[band]));
    }

    fillSeries (verdict, pass);

    const auto& whole = verdict.widthBands[WidthBand::broadband];
    verdict.widthValid = whole.measured;
    verdict.widthInWindow = verdict.bandInWindow[WidthBand::broadband] == Judgement::inside;
    verdict.phaseProblem = whole.measured && whole.correlation < 0.0f;
    verdict.mono = std::ranges::any_of (pass.window, &WindowFrame::monoInput)
                   || (whole.measured && whole.sideToMidDb <= monoAtOrBelowDb);

    // Must follow the loop above, which would otherwise write the judgements again.
    if (verdict.mono)
        verdict.bandInWindow.fill (Judgement::notJudged);
}
} // namespace grading
