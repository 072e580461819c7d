/*
 * Reads the engine after a take and files its measurements under the column names of the song
 * table. One verdict is computed and handed to the add functions, each of which covers a group of
 * columns; the contour comes from the tone analyser instead, and the regions and thirds from the
 * rolling window's spectrum. A measurement whose validity flag is off gets no entry at all, so a
 * missing key means not measured.
 */
#include "measure/SongFigures.h"

#include "analysis/ReferenceLibrary.h"
#include "grading/Statistics.h"
#include "grading/steps/tone/ToneSpectrum.h"
#include "reference/MetricKeys.h"
#include "table/Columns.h"

namespace
{
using Figures = std::map<std::string, float>;

// The contour is levelled so that its bands from 125 Hz to 10 kHz average 10 dB.
constexpr std::size_t firstLevellingBand = 7, numLevellingBands = 20;
constexpr double contourLevelDb = 10.0;

constexpr float shortTermSeconds = 3.0f; // a loudness range needs at least one short-term value

// Only the storing depends on the flag: the caller has computed the values by then, valid or not.
// A key that is already there keeps its first value, because insert does not overwrite.
void addIf (bool valid, Figures& figures, std::initializer_list<Figures::value_type> values)
{
    if (valid)
        figures.insert (values);
}

// Names and levels are matched by index, so the levels must have at least as many entries as there
// are names, in the same order.
void addCurve (Figures& figures, const columns::Names& names, std::span<const float> levels)
{
    for (std::size_t band = 0; band < names.size(); ++band)
        figures[names[band]] = levels[band];
}

void addWidth (Figures& figures, const LaneVerdict& v)
{
    // A mono take gets no width figures at all, rather than values that describe a missing side
    // signal.
    if (! v.widthValid || v.mono)
        return;

    // The position in this list selects the band, so the order has to follow the indices of
    // WidthBand.
    const std::array<std::string, WidthBand::count> prefixes { "width.broadband.", "width.low.", "width.mid.",
                                                               "width.high." };

    for (std::size_t i = 0; i < prefixes.size(); ++i)
        addIf (v.widthBands[i].measured, figures,
               { { prefixes[i] + "corr_median", v.widthBands[i].correlation },
                 { prefixes[i] + "sm_db_median", v.widthBands[i].sideToMidDb } });

    // Balance is stored for the broadband only; the other bands have no such column here.
    figures["width.broadband.balance_db"] = v.widthBands[WidthBand::broadband].balanceDb;
}

// Each delay time has a flag of its own, so a take can have some of these figures and lack others.
void addSpace (Figures& figures, const LaneVerdict& v)
{
    addIf (v.spaceDecayValid, figures,
           { { "space.decay_p25_ms", v.spaceDecayP25Ms }, { "space.decay_median_ms", v.spaceDecayMedianMs } });
    addIf (v.spaceValid, figures, { { metricKeys::tail100, v.wet100MedianDb } });
    addIf (v.wet200Valid, figures, { { metricKeys::tail200, v.wet200MedianDb } });
    addIf (v.wet300Valid, figures, { { metricKeys::tail300, v.wet300MedianDb } });
    addIf (v.wet600Valid, figures, { { "space.wet600_median_db", v.wet600MedianDb } });
    addIf (v.delayFound, figures, { { "space.delay_strength", v.delayStrength } });
}

void addEsses (Figures& figures, const LaneVerdict& v)
{
    // The control figure is the distance between the loud and the typical esses: levels of 9 dB
    // and 4 dB give 5 dB.
    addIf (v.essesValid, figures,
           { { "esses.rate_per_s", v.essRatePerSecond },
             { "esses.excess_p50_db", v.essLevelP50Db },
             { "esses.excess_p90_db", v.essLevelP90Db },
             { "esses.control_db", v.essLevelP90Db - v.essLevelP50Db },
             { metricKeys::essProminenceP50, v.prominenceP50Db },
             { metricKeys::essProminenceP90, v.prominenceP90Db },
             { "esses.centroid_median_hz", v.essCentreHz } });
}

void addDynamics (Figures& figures, const LaneVerdict& v, const FrameWindow& window)
{
    // The gate is built from the whole window before the loop, and then decides frame by frame.
    const CrestGate gate (window);
    std::vector<float> frameCrests;

    // Peak minus RMS in dB is the crest of a single frame. These values give the spread over time,
    // whereas crestDb in the verdict is one number for the take.
    for (const auto& frame : window)
        if (gate.passes (frame))
            frameCrests.push_back (frame.peakDb - frame.rmsDb);

    const auto percentile = [&] (float percent) { return statistics::interpolatedPercentile (frameCrests, percent); };

    // Consistency is the range between the 10th and 90th percentiles, so a smaller number means
    // steadier peaks: 14 dB and 8 dB give 6 dB.
    addIf (v.crestValid, figures,
           { { metricKeys::crest, v.crestDb },
             { "dynamics.st_crest_p50", percentile (50.0f) },
             { "dynamics.peak_consistency_db", percentile (90.0f) - percentile (10.0f) } });
    // A take of 2.9 seconds can have a valid crest and still gets no loudness range.
    addIf (v.crestValid && v.seconds >= shortTermSeconds, figures, { { "dynamics.lra_db", v.lraDb } });
    addIf (v.movementValid, figures, { { metricKeys::movement, v.movementDb } });
    addIf (v.levelValid, figures, { { "dynamics.lufs_while_singing", v.vocalLoudness } });
}

void addBalance (Figures& figures, const LaneVerdict& v)
{
    addIf (v.vsBeatValid, figures, { { metricKeys::levelVsBeat, v.vocalVsBeatDb } });

    // Each band is stored twice: as measured, and relative to the reference level. A band at -6 dB
    // with a reference of -2 dB gives -6 and -4. The cast drops any decimals of the edge, so the
    // key has whole hertz.
    for (std::size_t band = 0; band < v.bandRelDb.size(); ++band)
        addIf (v.maskingValid, figures,
               { { "masking.b" + std::to_string ((int) bands::maskingEdgesHz[band]), v.bandRelDb[band] },
                 { metricKeys::relativeMasking[band], v.bandRelDb[band] - v.bandReferenceDb } });
}

void addContour (Figures& figures, const LTASAnalyzer& tone)
{
    // The snapshot is read only to learn whether there is one; its content is not used. Without it
    // the contour columns are left out, which makes the manifest refuse the song.
    if (LTASAnalyzer::Snapshot block; ! tone.readSnapshot (block))
        return;

    auto contour = tone.wholeTakeDb();
    // The mean is taken over indices 7 to 26. If it is -30 dB, the shift is 40 dB and a band at
    // -35 dB ends at 5 dB. Every band gets the same shift, so the shape stays and only the
    // loudness of the song is taken out.
    const auto shift =
        contourLevelDb - statistics::mean (std::span (contour).subspan (firstLevellingBand, numLevellingBands));

    for (auto& level : contour)
        level += (float) shift;

    addCurve (figures, columns::contour(), contour);
}

void addSpectrum (Figures& figures, const RollingStats& rolling)
{
    // Without a spectrum both groups are left out together. The regions keep their levels as
    // measured, while the thirds are relative to the mean of the reference thirds.
    if (const auto spectrum = grading::ToneSpectrum::measure (rolling.window(), rolling.frameFormat()))
    {
        addCurve (figures, columns::regions(), spectrum->regionDb);
        addCurve (figures, columns::thirds(), spectrum->thirdsRelativeTo (columns::referenceThirds));
    }
}
} // namespace

LaneVerdict measurementsOf (const AnalysisEngine& engine)
{
    // Built at the first call and kept for all later songs. Lane 0 serves only because compute
    // needs some lane.
    static const ReferenceLibrary library {};
    return engine.window().compute (library.forLane (0));
}

Figures songFigures (const AnalysisEngine& engine)
{
    const auto verdict = measurementsOf (engine);
    // The duration has no flag, so this column is always filled.
    Figures figures { { columns::seconds, verdict.seconds } };

    addWidth (figures, verdict);
    addSpace (figures, verdict);
    addEsses (figures, verdict);
    addDynamics (figures, verdict, engine.window().window());
    addBalance (figures, verdict);
    addContour (figures, engine.tone());
    addSpectrum (figures, engine.window());
    return figures;
}
