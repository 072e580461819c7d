/*
 * Writes the reference statistics of single metrics as JSON, over all songs and by genre. The
 * three writers differ in their metrics and in the depth of summary, which they pass to
 * withStatistics as a function; that one takes the samples and appends the results to the members
 * it was given. The metric file does this once for each entry of metricInfos and nests the
 * results.
 */
#include "compile/Summaries.h"
#include "compile/Writers.h"
#include "reference/MetricKeys.h"
#include "reference/SongFile.h"
#include "table/Metrics.h"

namespace dataFiles
{
namespace
{
using namespace jsonText;

using Summary = Members (*) (const Sample&);

constexpr auto crestMethod = "Gated crest factor of each song's vocal, in dB.";
constexpr auto levelMethod = "Loudness of each song's vocal over its instrumental while it sings, in dB.";
// The 200 is the limit that Sample::tail applies, so this text has to follow it.
constexpr auto metricMethod = "Linearly interpolated percentiles over the songs that have the metric. Under 200 songs, "
                              "the outer four lie at least as far out as those of a normal curve.";

/** An object of these members, then "overall" and "genres". */
std::string withStatistics (Members members, const Population& songs, const char* metricKey, Summary summarise)
{
    Members genres;

    // What counts is the values, not the songs: a genre of 20 songs of which 12 have the metric is
    // left out, as 12 is under the minimum of 15. If no genre has enough, "genres" is an empty
    // object.
    for (const auto* genre : songFile::genreNames)
        if (const auto sample = songs.ofGenre (genre).sample (metricKey); sample.size() >= Population::minimumForGenre)
            genres.push_back ({ genre, object (summarise (sample)) });

    // The overall statistics have no minimum, so they are written even for an empty sample, then
    // with "n" alone.
    members.push_back ({ "overall", object (summarise (songs.sample (metricKey))) });
    members.push_back ({ "genres", tallObject (genres) });
    return tallObject (members);
}
} // namespace

std::string writeCrestReference (const Population& songs)
{
    return withStatistics ({ { "method", text (crestMethod) } }, songs, metricKeys::crest, summaries::spread) + '\n';
}

std::string writeVocalLevelReference (const Population& songs)
{
    return withStatistics ({ { "method", text (levelMethod) } }, songs, metricKeys::levelVsBeat, summaries::quartiles)
           + '\n';
}

std::string writeMetricReference (const Population& songs)
{
    Members metrics;

    // The songs are measured as a take is, so there is no offset to make up for.
    for (const auto& metric : metricInfos)
    {
        const Members description {
            { "label", text (metric.label) }, { "ship", text (metric.kind) }, { "offset", "0" }, { "delta_iqr", "null" }
        };
        metrics.push_back ({ metric.key, withStatistics (description, songs, metric.key, summaries::distribution) });
    }

    // "songs_used" counts every song, with or without a given metric, so the "n" of a metric can
    // be smaller.
    return tallObject ({ { "method", text (metricMethod) },
                         { "songs_used", count (songs.size()) },
                         { "metrics", tallObject (metrics) } })
           + '\n';
}
} // namespace dataFiles
