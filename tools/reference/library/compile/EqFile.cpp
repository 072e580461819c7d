/*
 * Works out a typical tone curve and how far songs stray from it, for all songs together and for
 * each genre with enough of them, and writes both as JSON. curvesEntry does this once for the wide
 * regions and once for the thirds: medians give the curve, each song is compared with it, and the
 * spread is then taken band by band across the songs. The curve must therefore be complete before
 * the first deviation is computed.
 */
#include "compile/JsonText.h"
#include "compile/Writers.h"
#include "grading/NumberText.h"
#include "grading/Statistics.h"
#include "reference/EqReference.h"
#include "reference/SongFile.h"

#include <algorithm>

namespace dataFiles
{
namespace
{
using namespace jsonText;

/** One figure for each band. */
using Levels = std::vector<float>;

/** Both ends belong to it. */
struct BandRange
{
    std::size_t first, last;
};

constexpr BandRange coreRegions { 1, 6 }; // 80 Hz to 8 kHz
constexpr BandRange coreThirds { 7, 25 }; // 125 Hz to 8 kHz

constexpr std::array<std::pair<const char*, float>, 6> deviationPercentiles { { { "dev_p05", 5.0f },
                                                                                { "dev_p10", 10.0f },
                                                                                { "dev_p25", 25.0f },
                                                                                { "dev_p75", 75.0f },
                                                                                { "dev_p90", 90.0f },
                                                                                { "dev_p95", 95.0f } } };

constexpr auto method = "Median A-weighted levels of the songs' vocals. A song's deviation is its levels minus the "
                        "curve, minus the median of that difference over the core bands.";

Population measuredIn (const Population& songs, const columns::Names& names)
{
    return songs.where (
        [&] (const SongRow& song)
        {
            // One finite figure is enough to count a song, so n can exceed the number of songs
            // behind a single band.
            return std::any_of (names.begin(), names.end(),
                                [&] (const auto& name) { return std::isfinite (song.figure (name)); });
        });
}

/** What tone grading would make of this song. */
Levels deviationOf (const SongRow& song, const columns::Names& names, const Levels& curve, BandRange core)
{
    Levels deviation;

    for (std::size_t band = 0; band < names.size(); ++band)
        deviation.push_back (song.figure (names[band]) - curve[band]);

    // Taking out the core's median removes the song's overall level. With a core curve of -20,
    // -25, -30 and levels of -17, -24, -25, the differences are 3, 1, 5 and the deviations, less
    // the median of 3, are 0, -2, 2. The + 1 is needed because the range includes its last band,
    // while the end pointer lies past it.
    const auto centre = statistics::webMedian ({ deviation.data() + core.first, deviation.data() + core.last + 1 });

    // A non-finite level stays as it is; clamping would turn an infinity into a believable figure.
    for (auto& level : deviation)
        if (std::isfinite (level))
            level = std::clamp (level - centre, -EqCurves::largestDeviationDb, EqCurves::largestDeviationDb);

    return deviation;
}

std::vector<Sample> deviationsByBand (const Population& songs, const columns::Names& names, const Levels& curve,
                                      BandRange core)
{
    // Turned from one list per song into one list per band, since the percentiles are taken across
    // songs.
    std::vector<std::vector<float>> byBand (names.size());

    for (const SongRow& song : songs)
    {
        const auto deviation = deviationOf (song, names, curve, core);

        for (std::size_t band = 0; band < names.size(); ++band)
            byBand[band].push_back (deviation[band]);
    }

    return std::vector<Sample> (byBand.begin(), byBand.end());
}

// Gives one level per item in the items' own order, so that the results line up with their bands.
template <typename Items, typename Statistic>
Levels eachOf (const Items& items, Statistic statistic)
{
    Levels levels (items.size());
    std::transform (items.begin(), items.end(), levels.begin(), statistic);
    return levels;
}

std::string curvesEntry (const Population& songs, const columns::Names& names, BandRange core)
{
    // Each band's median is taken on its own, so the curve as a whole need not match any one song.
    const auto curve = eachOf (names, [&] (const std::string& name) { return songs.sample (name).median(); });
    const auto deviations = deviationsByBand (songs, names, curve, core);

    Members members { { "n", count (measuredIn (songs, names).size()) }, { "curve_db", numberArray (curve) } };

    for (const auto& wanted : deviationPercentiles)
    {
        const auto percentile = [&] (const Sample& band) { return band.percentile (wanted.second); };
        members.push_back ({ wanted.first, numberArray (eachOf (deviations, percentile)) });
    }

    members.push_back ({ "dev_std", numberArray (eachOf (deviations, std::mem_fn (&Sample::standardDeviation))) });
    return object (members);
}

std::string genreEntry (const Population& songs)
{
    return object ({ { "bands", curvesEntry (songs, columns::regions(), coreRegions) },
                     { "thirds", curvesEntry (songs, columns::thirds(), coreThirds) } });
}

std::string genreEntries (const Population& songs)
{
    Members entries;

    // Entries keep the order of genreNames. The threshold counts songs with at least one region
    // figure, and a genre below it is left out altogether, its thirds included.
    for (const auto* genre : songFile::genreNames)
        if (const auto members = songs.ofGenre (genre);
            measuredIn (members, columns::regions()).size() >= Population::minimumForGenre)
            entries.push_back ({ genre, genreEntry (members) });

    return object (entries);
}

std::string indices (BandRange range)
{
    std::vector<std::string> values;

    for (auto band = range.first; band <= range.last; ++band)
        values.push_back (count (band));

    return array (values);
}

std::string regionLabels()
{
    std::vector<std::string> labels;

    // Region i lies between edges i and i + 1, so the edge table needs one entry more than there
    // are regions.
    for (std::size_t i = 0; i < bands::numRegions; ++i)
        labels.push_back (text (numbers::whole (bands::regionEdgesHz[i]) + "-"
                                + numbers::whole (bands::regionEdgesHz[i + 1]) + " Hz"));

    return array (labels);
}

/** The vocals are tracks of their own, not separated from a mix, so there is nothing to correct. */
std::string separatorCorrection()
{
    // Levels (n) holds n zeros, so the list still has one entry for each region.
    return object (
        { { "bands", numberArray (Levels (bands::numRegions)) }, { "thirds", numberArray (bands::Curve {}) } });
}
} // namespace

std::string writeEqReference (const Population& songs)
{
    // Only the two ends of this list are used below, and indices() fills in what lies between, so
    // the list has to be in order and without gaps.
    const auto& reference = columns::referenceThirds;

    return object ({ { "method", text (method) },
                     { "labels", regionLabels() },
                     { "third_centers", numberArray (bands::centresHz) },
                     { "separator_correction_db", separatorCorrection() },
                     { "core_bands", indices (coreRegions) },
                     { "third_ref", indices ({ (std::size_t) reference.front(), (std::size_t) reference.back() }) },
                     { "third_core", indices (coreThirds) },
                     { "overall", genreEntry (songs) },
                     { "genres", genreEntries (songs) } })
           + '\n';
}
} // namespace dataFiles
