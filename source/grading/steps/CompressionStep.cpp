/*
 * Judges how far the dynamics of a take have been flattened and names a style of compression to
 * match. Short-term loudness yields the loudness range and its spread, single frames yield the
 * level spread, and gated blocks yield the integrated loudness that the peak is set against. It
 * works on a verdict that computeCrest has already filled, because it reads crestValid, crestDb
 * and peakDb from there. The style is chosen last, since it reads the values stored just before
 * it.
 */
#include "grading/steps/FindingParts.h"
#include "grading/steps/Steps.h"
#include "grading/steps/Tracks.h"

namespace grading
{
namespace
{
constexpr std::size_t shortTermFrames = 30;
constexpr std::size_t blockFrames = 4;

constexpr float integratedGateLu = 10.0f;
constexpr float rangeGateLu = 20.0f;
constexpr double rangeBottom = 0.10, rangeTop = 0.95; // of the short-term values, as in EBU Tech 3342
constexpr float shortTermSpreadFloorLufs = -60.0f;
constexpr float levelSpreadRangeDb = 25.0f;
constexpr float levelSpreadFloorDb = -50.0f;

constexpr float fluctuatingBeyondDb = 24.0f;
constexpr float majorFluctuationDb = 4.0f;
constexpr float severityPerDb = 12.5f;

std::vector<float> above (std::vector<float> values, float gate)
{
    // Written as "not greater" so that a NaN is dropped along with the values at or below the
    // gate.
    std::erase_if (values, [gate] (float value) { return ! (value > gate); });
    return values;
}

/** Gated in two stages as in ITU-R BS.1770, but over blocks that do not overlap. */
float integratedLoudness (const FrameWindow& window)
{
    struct Block
    {
        double power;
        float loudness;
    };

    const auto powers = slidingPower (window, blockFrames);
    std::vector<Block> blocks;

    // Reads entries 3, 7, 11 and so on, so no two blocks share a frame. Up to three frames left
    // over at the end belong to no block.
    for (auto end = blockFrames; end <= powers.size(); end += blockFrames)
        blocks.push_back ({ powers[end - 1], statistics::loudnessOfPower (powers[end - 1]) });

    const auto loudnessAbove = [&blocks] (float gateLufs)
    {
        auto sum = 0.0;
        auto count = 0;

        for (const auto& block : blocks)
        {
            if (block.loudness > gateLufs)
            {
                sum += block.power;
                ++count;
            }
        }

        // Powers are averaged, not decibels, and turned into loudness once at the end.
        return count > 0 ? statistics::loudnessOfPower (sum / count) : WindowFrame::absoluteGateLufs;
    };

    // With a first-stage loudness of -18 the second gate is -28. If no block passes the first
    // stage, this falls 10 below the absolute gate, and the max below brings it back up.
    const auto relativeGate = loudnessAbove (WindowFrame::absoluteGateLufs) - integratedGateLu;
    return loudnessAbove (std::max (relativeGate, WindowFrame::absoluteGateLufs));
}

/** The loudness of every full three seconds, to a tenth. */
std::vector<float> shortTermLoudness (const FrameWindow& window)
{
    const auto powers = slidingPower (window, shortTermFrames);
    std::vector<float> values;
    values.reserve (powers.size());

    // The first 29 entries cover less than three seconds and are skipped; the caller's check for
    // 30 frames keeps this subspan in range. Each value is rounded through tenths: -17.26 becomes
    // -172.6, then -173, then -17.3.
    for (const auto power : std::span (powers).subspan (shortTermFrames - 1))
        values.push_back (statistics::roundHalfUp (statistics::loudnessOfPower (power) * 10.0f) / 10.0f);

    return values;
}

float loudnessRange (const std::vector<float>& shortTerm)
{
    const auto audible = above (shortTerm, WindowFrame::absoluteGateLufs);
    // The second gate follows the take: audible values with a mean of -20 put it at -40, so long
    // quiet passages do not widen the range.
    auto gated = above (audible, (float) statistics::mean (audible) - rangeGateLu);
    const auto high = statistics::percentileAt (gated, rangeTop);
    return high - statistics::percentileAt (gated, rangeBottom);
}

float levelSpread (const FrameWindow& window)
{
    std::vector<float> levels (window.size());
    std::ranges::transform (window, levels.begin(), &WindowFrame::rmsDb);

    // The gate has to be worked out before the levels are moved away below. A loudest frame of -10
    // dB puts it at -35; one of -30 dB would put it at -55, so the floor of -50 holds instead.
    const auto gate = std::max (loudestOf (levels) - levelSpreadRangeDb, levelSpreadFloorDb);
    return statistics::standardDeviation (above (std::move (levels), gate));
}

/** A table of limits in dB: the first style that fits applies. */
const char* styleOf (const LaneVerdict& v)
{
    if (v.plrDb < 8.0f && v.peakDb > -3.0f)
        return "limited";

    // Peaks left alone over a body that hardly moves.
    if (v.crestDb > 16.0f && v.lraDb < 8.0f && v.shortTermSpreadDb < 3.0f && v.levelSpreadDb < 8.0f)
        return "parallel";

    // Has to come after the parallel test: a crest of 17 with a range of 4, a short-term spread of
    // 2 and a level spread of 6 is parallel there, but would count as heavy here.
    if (v.crestDb < 13.0f || v.lraDb < 5.0f)
        return "heavy";

    if (v.crestDb < 16.0f || v.lraDb < 9.0f || v.shortTermSpreadDb < 4.0f)
        return "moderate";

    if (v.crestDb < 19.0f || v.lraDb < 13.0f || v.levelSpreadDb < 12.0f)
        return "light";

    return "none";
}
} // namespace

void computeCompression (LaneVerdict& verdict, const Pass& pass)
{
    if (! verdict.crestValid || pass.window.size() < shortTermFrames)
        return;

    const auto shortTerm = shortTermLoudness (pass.window);
    verdict.lraDb = loudnessRange (shortTerm);
    verdict.shortTermSpreadDb = statistics::standardDeviation (above (shortTerm, shortTermSpreadFloorLufs));
    verdict.levelSpreadDb = levelSpread (pass.window);
    verdict.plrDb = verdict.peakDb - integratedLoudness (pass.window);
    verdict.compressionStyle = styleOf (verdict);

    if (const auto excess = verdict.levelSpreadDb - fluctuatingBeyondDb; excess > 0.0f)
        verdict.dynamicsFindings.push_back ({ finding::dynamics, severityOf (excess * severityPerDb),
                                              excess > majorFluctuationDb, 0.0f,
                                              "Significant volume fluctuations throughout the recording" });
}
} // namespace grading
