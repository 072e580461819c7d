/*
 * Compares the tone of a take with the curves of its references and words each difference as a
 * finding with an EQ move. Broad regions are checked first, against the outer curves of the
 * references; a single third-octave band is checked last, and only adds a kind of finding not yet
 * reported. Each check works out how far the level lies beyond its limit, picks a frequency to act
 * on, and passes both to one method that derives severity and gain. The caller gets the findings
 * in the order of the checks, not by severity.
 */
#include "grading/steps/tone/ToneFindings.h"

#include "grading/NumberText.h"
#include "grading/steps/FindingParts.h"
#include "reference/Bands.h"

namespace grading
{
namespace
{
using numbers::whole;

struct HzRange
{
    float low, high;
};

/** Where the problems that move with the voice are looked for. */
struct RegisterRanges
{
    HzRange boxiness, harshness, body;
};

RegisterRanges rangesFor (const juce::String& laneKey)
{
    // Only the low and high registers have ranges of their own; any other lane, genres included,
    // gets the last set.
    if (laneKey == "register:low")
        return { { 200, 450 }, { 2000, 5000 }, { 120, 500 } };

    if (laneKey == "register:high")
        return { { 300, 550 }, { 2500, 5500 }, { 200, 500 } };

    return { { 250, 500 }, { 2000, 5000 }, { 150, 500 } };
}

/** An EQ move that grows with the severity of the problem. */
struct Remedy
{
    const char* kind;
    const char* fix;
    // The gain at severity 0, and what is added to it by severity 100. Both have the same sign:
    // negative for cuts, positive for boosts.
    float leastDb, furtherDb;
};

constexpr Remedy cutMud { finding::muddiness, "Cut mud at ", -1.5f, -3.0f };
constexpr Remedy cutBoxiness { finding::boxiness, "Cut boxiness at ", -1.5f, -3.5f };
constexpr Remedy cutHarshness { finding::harshness, "Cut harshness at ", -1.5f, -3.0f };
constexpr Remedy boostPresence { finding::noPresence, "Boost presence at ", 1.0f, 2.5f };
constexpr Remedy boostAir { finding::dark, "High shelf boost for air at ", 1.0f, 2.5f };
constexpr Remedy boostBody { finding::thin, "Boost body around ", 1.0f, 2.5f };

// An excess of 0 dB asks for a severity of 40, one of 3 dB for 70.
constexpr double mildestSeverity = 40.0;
constexpr double severityPerDb = 10.0;

// A finding is major only beyond these limits: an excess of exactly 3 dB is not.
constexpr float majorExcessDb = 3.0f;
constexpr float majorMudDb = 4.0f;
constexpr float majorThinnessDb = 6.0f;

constexpr HzRange mudRange { 80, 250 };
constexpr HzRange presenceRange { 2000, 5000 };
constexpr HzRange darkRange { 5000, 14000 };
constexpr HzRange shelfRange { 8000, 12000 };

constexpr HzRange narrowPeakRange { 200, 8000 };
constexpr float narrowPeakBeyondDb = 5.0f;
constexpr float narrowPeakAllowanceDb = 3.0f;
constexpr float majorNarrowPeakDb = 9.0f;
constexpr float boxyBelowHz = 600.0f;

// Holds references to the verdict and the references, so both must outlive it. The findings are
// moved out at the end, which makes it good for one review.
class ToneCritic
{
public:
    ToneCritic (const LaneVerdict& verdict, const LaneReferences& references)
        : regions (verdict.regionRelDb),
          thirds (verdict.thirdRelDb),
          hits (references.eq->forLane (references.laneKey)),
          ranges (rangesFor (references.laneKey)),
          lane (
              hitVocalsOf (references.eq->hasGenre (references.laneKey) ? laneKeys::genreOf (references.laneKey) : ""))
    {
    }

    std::vector<Finding> review()
    {
        // The region checks subtract these curves without looking at them again, so a missing or
        // non-finite value has to be caught here, for all the regions at once.
        if (coversRegions (hits.bands.dev_p05) && coversRegions (hits.bands.dev_p95))
        {
            checkMud();
            checkBoxiness();
            checkPresence();
            checkTopEnd();
            checkBody();
        }

        // Has its own condition, so the narrow peak is looked for even when the region curves are
        // incomplete. It must stay last, because it reads what the other checks have found.
        if (hits.thirds.dev_p90.size() >= thirds.size())
            checkNarrowPeak();

        return std::move (findings);
    }

private:
    void checkMud()
    {
        // The excess counts from the dev_p95 curve, but the text quotes the level of the region
        // itself. A body at +6 dB with a limit of +4 dB reads as 6 dB above, while severity and
        // gain follow from 2 dB.
        if (const auto excess = surplus (region::body); excess > 0.0f)
        {
            const auto hz = strongestIn (mudRange);
            add (cutMud, excess, excess > majorMudDb, hz,
                 "Low end (80-200 Hz) sits " + dbText (region::body) + " above " + lane + ", heaviest near "
                     + whole (hz) + " Hz. High-pass around 90-110 Hz, then cut a few dB there.");
        }
    }

    void checkBoxiness()
    {
        if (const auto excess = surplus (region::lowMids); excess > 0.0f)
        {
            const auto hz = strongestIn (ranges.boxiness);
            add (cutBoxiness, excess, excess > majorExcessDb, hz,
                 "Low mids (200-500 Hz) sit " + dbText (region::lowMids) + " above " + lane
                     + " - the boxy, cardboard region. Cut near " + whole (hz) + " Hz.");
        }
    }

    void checkPresence()
    {
        // Both branches share this opening and add the direction themselves. As long as dev_p05 is
        // not above dev_p95, at most one of them applies.
        const auto opening = "Presence (2-5 kHz) sits " + dbText (region::presence);

        if (const auto excess = surplus (region::presence); excess > 0.0f)
        {
            const auto hz = strongestIn (ranges.harshness);
            add (cutHarshness, excess, excess > majorExcessDb, hz,
                 opening + " above " + lane + ", peaking near " + whole (hz)
                     + " Hz - where a vocal turns harsh. Cut there, or use a dynamic EQ so it only acts on the loud "
                       "notes.");
        }

        if (const auto lack = shortfall (region::presence); lack > 0.0f)
        {
            const auto hz = weakestIn (presenceRange);
            add (boostPresence, lack, lack > majorExcessDb, hz,
                 opening + " below " + lane
                     + ". That is the range that lets a vocal cut through a mix - try a wide boost around " + whole (hz)
                     + " Hz.");
        }
    }

    void checkTopEnd()
    {
        // Only the region that falls further short is reported, so a dull top gives one finding
        // and not two; a tie goes to brilliance.
        const auto worst = shortfall (region::brilliance) >= shortfall (region::air) ? region::brilliance : region::air;

        if (shortfall (worst) <= 0.0f)
            return;

        const auto weakestHz = weakestIn (darkRange);
        // The weakest band may lie as low as 5 kHz, but the shelf stays between 8 and 12 kHz: a
        // weakest band at 6300 Hz puts it at 8000 Hz.
        const auto shelfHz = std::clamp (weakestHz, shelfRange.low, shelfRange.high);

        // The reference points into the list of findings and would dangle after another add, so
        // the changes to it come straight away. This finding is never major.
        auto& found =
            add (boostAir, shortfall (worst), false, shelfHz,
                 juce::String ("Top end is dark: ") + (worst == region::air ? "8-16" : "5-8") + " kHz sits "
                     + dbText (worst) + " below " + lane + ". A gentle high shelf from about "
                     + whole (weakestHz / 1000.0f) + " kHz brings the air back (also check the mic and the de-esser).");
        found.shelf = true;
        // Replaces the text from add, which gives the frequency in Hz.
        found.fix = boostAir.fix + whole (shelfHz / 1000.0f) + "kHz";
    }

    void checkBody()
    {
        const auto belowMostHits = [this] (std::size_t index) { return hits.bands.dev_p10[index] - regions[index]; };
        const auto lack = shortfall (region::body);

        // Two ways to be thin: the body alone under dev_p05, or body and low mids both under the
        // milder dev_p10. In the second case the lack may be negative.
        if (lack > 0.0f || (belowMostHits (region::body) > 0.0f && belowMostHits (region::lowMids) > 0.0f))
        {
            const auto hz = weakestIn (ranges.body);
            // The larger of the two sets the severity, and is above zero whichever condition held.
            // With the body 1 dB under its limit and the low mids 3 dB under dev_p10, 3 dB counts,
            // but only the lack of body can make it major.
            add (boostBody, std::max (belowMostHits (region::lowMids), lack), lack > majorThinnessDb, hz,
                 "Body (80-200 Hz) sits " + dbText (region::body) + " below " + lane
                     + " - thin. Usually a high-pass set too high, a small mic, or singing too far from it. Lower the "
                       "high-pass first, then a small boost around "
                     + whole (hz) + " Hz.");
        }
    }

    void checkNarrowPeak()
    {
        const auto excessOf = [this] (std::size_t band) { return thirds[band] - hits.thirds.dev_p90[band]; };
        const auto band = bandWithMost (narrowPeakRange, excessOf);

        // A band may pass dev_p90 by 5 dB before it is mentioned at all.
        if (! band || excessOf (*band) <= narrowPeakBeyondDb)
            return;

        const auto excess = excessOf (*band);
        const auto hz = bands::centresHz[*band];
        // Below 600 Hz a peak counts as boxiness, from there on as harshness, whatever the
        // register.
        const auto& remedy = hz < boxyBelowHz ? cutBoxiness : cutHarshness;

        // If a region check has already reported this kind, a second finding would advise the same
        // sort of cut twice. The allowance makes a peak of 6 dB weigh as 3 dB, while the major
        // limit looks at the full 6 dB.
        if (std::ranges::none_of (findings, [&] (const Finding& earlier) { return earlier.kind == remedy.kind; }))
            add (remedy, excess - narrowPeakAllowanceDb, excess > majorNarrowPeakDb, hz,
                 "A narrow peak around " + whole (hz) + " Hz sits " + whole (excess) + " dB past where " + lane
                     + " sit. A narrow cut (Q 3-5) there will clean it up without changing the overall tone.");
    }

    // Positive means beyond the limit, here and in shortfall; at or inside the limit the result is
    // zero or less.
    float surplus (std::size_t index) const { return regions[index] - hits.bands.dev_p95[index]; }
    float shortfall (std::size_t index) const { return hits.bands.dev_p05[index] - regions[index]; }
    juce::String dbText (std::size_t index) const { return whole (std::abs (regions[index])) + " dB"; }

    /** The first third-octave band of the range with the largest finite value. */
    template <typename ValueOf>
    std::optional<std::size_t> bandWithMost (HzRange range, ValueOf valueOf) const
    {
        std::optional<std::size_t> best;

        for (std::size_t band = 0; band < thirds.size(); ++band)
        {
            const auto hz = bands::centresHz[band];

            // The finite test comes before the comparison, so a NaN can never become the best and
            // block the later bands.
            if (hz >= range.low && hz <= range.high && std::isfinite (valueOf (band))
                && (! best || valueOf (band) > valueOf (*best)))
                best = band;
        }

        return best;
    }

    float bandOfExtreme (HzRange range, float sign) const
    {
        // A sign of -1 turns the search for the largest value into one for the smallest. If no
        // band of the range has a finite value, the geometric middle stands in: for 80 to 250 Hz
        // about 141 Hz, before rounding.
        const auto band = bandWithMost (range, [&] (std::size_t index) { return sign * thirds[index]; });
        return band ? bands::centresHz[*band] : statistics::roundHz (std::sqrt (range.low * range.high));
    }

    float strongestIn (HzRange range) const { return bandOfExtreme (range, 1.0f); }
    float weakestIn (HzRange range) const { return bandOfExtreme (range, -1.0f); }

    Finding& add (const Remedy& remedy, float excessDb, bool major, float hz, const juce::String& message)
    {
        const auto severity = severityOf (mildestSeverity + severityPerDb * std::max (excessDb, 0.0f));
        // Worked in tenths of a dB so that the rounding leaves one decimal. Cutting mud at
        // severity 60 gives -15 - 18 = -33, or -3.3 dB.
        const auto tenthsOfDb = remedy.leastDb * 10.0f + (float) severity * remedy.furtherDb / 10.0f;

        findings.push_back ({ remedy.kind, severity, major, 0.0f, message, hz,
                              statistics::roundHalfUp (tenthsOfDb) / 10.0f, false, remedy.fix + whole (hz) + "Hz" });
        return findings.back();
    }

    const std::array<float, region::count>& regions;
    const std::array<float, SpectrumSlice::numThirds>& thirds;
    const EqGenre& hits;
    const RegisterRanges ranges;
    const juce::String lane;
    std::vector<Finding> findings;
};
} // namespace

// Entries before the body region are not tested and may be non-finite. The size is checked first,
// because the iterators would otherwise run past the end.
bool coversRegions (const std::vector<float>& curve)
{
    return curve.size() >= region::count
           && std::all_of (curve.begin() + region::body, curve.begin() + region::count,
                           [] (float value) { return std::isfinite (value); });
}

std::vector<Finding> findToneProblems (const LaneVerdict& verdict, const LaneReferences& references)
{
    // The critic lives only for this expression, so the references it holds cannot outlast the
    // arguments.
    return ToneCritic (verdict, references).review();
}
} // namespace grading
