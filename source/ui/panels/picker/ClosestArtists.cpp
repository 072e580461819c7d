/*
 * Ranks the artists by how near the live vocal is to their figures, the lowest score first.
 * update() makes one Dimension for the tone and one for each valid measurement, and bestMatches()
 * combines them into a list of at most three. keepInFront() then holds on to the previous leader,
 * whose name is the state carried from one update to the next. The matches point into the
 * database's artists, so these must stay in place for as long as the list is used.
 */
#include "ui/panels/picker/ClosestArtists.h"

#include "grading/Statistics.h"
#include "reference/MetricKeys.h"

#include <algorithm>

namespace
{
using Artist = HitStrands::Artist;

constexpr float minimumSeconds = 5.0f;
constexpr std::size_t listLength = 3;
constexpr std::size_t closeRanks = 5;   // an artist is close on a tab when among this many there
constexpr float leadToOvertake = 0.08f; // in score

constexpr float lowestToneHz = 150.0f, highestToneHz = 12000.0f;
constexpr float toneWeight = 0.5f;
constexpr float scoreWithoutFigure = 0.5f; // half a standard deviation behind the average artist

// Floors under the spreads that distances are divided by.
constexpr float minimumBandSigmaDb = 0.4f, minimumMetricSigmaDb = 0.5f, minimumDistanceSigma = 0.001f;

// Estimates a standard deviation from the middle half of the hits. The floor keeps a figure on
// which the hits nearly agree from blowing up the distances.
float sigmaOfHits (float p25, float p75, float minimum)
{
    return std::max (minimum, (p75 - p25) / WseStats::sigmasPerIqr);
}

/** How far the vocal is from each artist on one tab; not finite where an artist has no figure. */
class Dimension
{
public:
    // Calls distanceTo once per artist and keeps just the results, so the function may refer to
    // locals of its caller.
    template <typename DistanceTo>
    Dimension (TabId measuredOn, const std::vector<Artist>& artists, DistanceTo distanceTo) : tab (measuredOn)
    {
        for (const auto& artist : artists)
            distances.push_back (distanceTo (artist));

        // Missing figures are left out, since a single one would make the mean and the spread
        // useless for all artists. If none is known, score() gives everyone the same value.
        auto known = distances;
        std::erase_if (known, [] (float distance) { return ! std::isfinite (distance); });
        mean = (float) statistics::mean (known);
        // The floor avoids a division by zero when all distances are equal.
        sigma = std::max (minimumDistanceSigma, statistics::standardDeviation (known));
    }

    /** Standardised across the artists, so that no tab dominates by its unit. */
    float score (std::size_t artist) const
    {
        // A distance of 3 with a mean of 2 and a sigma of 0.5 scores 2; lower is closer.
        return std::isfinite (distances[artist]) ? (distances[artist] - mean) / sigma : scoreWithoutFigure;
    }

    /** Never for an artist without a figure, however few have one. */
    bool isClose (std::size_t artist) const
    {
        const auto own = distances[artist];
        std::size_t ahead = 0;

        // On a tie the artist earlier in the list counts as ahead, so no more than five can be
        // close: of six equal distances, the sixth has five ahead of it. A missing figure fails
        // both comparisons and is ahead of no one.
        for (std::size_t other = 0; other < distances.size(); ++other)
            if (other < artist ? distances[other] <= own : distances[other] < own)
                ++ahead;

        return std::isfinite (own) && ahead < closeRanks;
    }

    TabId tab;

private:
    std::vector<float> distances;
    float mean = 0.0f, sigma = 1.0f;
};

/** In sigmas of the hits. The mean difference is taken out first, so that only the shapes are compared. */
Dimension toneDimension (const bands::Curve& liveDb, const Lane& allHits, const std::vector<Artist>& artists)
{
    std::vector<std::size_t> counted;

    // The same index is used for the live curve, the hits and the artists, so all of them must
    // have the same bands.
    for (std::size_t band = 0; band < liveDb.size(); ++band)
        if (lowestToneHz <= allHits.freqs_hz[band] && allHits.freqs_hz[band] <= highestToneHz)
            counted.push_back (band);

    const auto count = std::max (1.0f, (float) counted.size());
    const auto distanceTo = [&] (const Artist& artist)
    {
        auto offsetDb = 0.0f, distance = 0.0f;

        // The whole offset must be known before the next loop can remove it. Differences of 4 and
        // 6 dB give an offset of 5 and leave 1 dB in each band; with a sigma of 2 the distance is
        // 0.5. A vocal that is equally louder in all bands has a distance of 0.
        for (const auto band : counted)
            offsetDb += (liveDb[band] - artist.median_db[band]) / count;

        for (const auto band : counted)
            distance += std::abs (liveDb[band] - artist.median_db[band] - offsetDb)
                        / sigmaOfHits (allHits.p25_db[band], allHits.p75_db[band], minimumBandSigmaDb);

        return distance / count;
    };

    return { TabId::tone, artists, distanceTo };
}

struct Measurement
{
    TabId tab;
    juce::String metricKey;
    float value;
    bool valid;
};

// The order here is also the order of the tabs in `closeOn`, after the tone.
std::array<Measurement, 5> measurementsOf (const LaneVerdict& verdict)
{
    const auto sideToMidDb = verdict.widthBands[WidthBand::broadband].sideToMidDb;

    return { { { TabId::dynamics, metricKeys::crest, verdict.crestDb, verdict.crestValid },
               { TabId::level, metricKeys::levelVsBeat, verdict.vocalVsBeatDb, verdict.vsBeatValid },
               { TabId::width, metricKeys::sideToMid, sideToMidDb, verdict.widthValid && ! verdict.mono },
               { TabId::space, metricKeys::tail100, verdict.wet100MedianDb, verdict.spaceValid },
               { TabId::esses, metricKeys::essProminenceP50, verdict.prominenceP50Db, verdict.essesValid } } };
}

Dimension metricDimension (const Measurement& measured, const WseReference& metrics, const std::vector<Artist>& artists)
{
    // The spread comes from all the hits, so an artist needs only a median and all artists are
    // measured by the same scale.
    const auto& allHits = metrics.stats (measured.metricKey, laneKeys::all);
    const auto sigma = sigmaOfHits (allHits.p25, allHits.p75, minimumMetricSigmaDb);
    const auto distanceTo = [&] (const Artist& artist)
    {
        const auto* figures = artist.findMetric (measured.metricKey);
        return figures != nullptr ? std::abs (measured.value - figures->median) / sigma : statistics::notMeasured;
    };

    return { measured.tab, artists, distanceTo };
}

/** The tone dimension comes first. */
float combinedScore (const std::vector<Dimension>& dimensions, std::size_t artist)
{
    const auto toneScore = dimensions.front().score (artist);
    const auto others = std::span (dimensions).subspan (1);

    // With no other measurement the tone counts in full, which also avoids dividing by zero below.
    if (others.empty())
        return toneScore;

    auto sum = 0.0f;

    for (const auto& dimension : others)
        sum += dimension.score (artist);

    // The others share one half, however many there are. A tone score of -1 and two others of 0.5
    // give -0.5 + 0.25 = -0.25.
    return toneWeight * toneScore + (1.0f - toneWeight) * sum / (float) others.size();
}

std::vector<ArtistMatch> bestMatches (const std::vector<Dimension>& dimensions, const std::vector<Artist>& artists)
{
    std::vector<std::pair<float, std::size_t>> order;

    for (std::size_t artist = 0; artist < artists.size(); ++artist)
        order.emplace_back (combinedScore (dimensions, artist), artist);

    // Pairs compare by score and then by index, so equal scores keep the order of the database.
    std::sort (order.begin(), order.end());
    order.resize (std::min (order.size(), listLength));

    std::vector<ArtistMatch> best;

    for (const auto& [score, artist] : order)
    {
        best.push_back ({ &artists[artist], score, {} });

        for (const auto& dimension : dimensions)
            if (dimension.isClose (artist))
                best.back().closeOn.push_back (dimension.tab);
    }

    return best;
}

void keepInFront (std::vector<ArtistMatch>& matches, const juce::String& name)
{
    // Looks through the short list only, so a leader that has dropped out of it isn't brought
    // back.
    const auto leader = std::find_if (matches.begin(), matches.end(),
                                      [&name] (const ArtistMatch& match) { return match.artist->name == name; });

    // With the front at 0.25, a former leader at 0.30 returns to the front, but one at 0.34
    // doesn't. The scores stay as they are, so the first match needn't have the lowest. An empty
    // list ends at the first test, before front() is called.
    if (leader != matches.end() && leader->score - matches.front().score < leadToOvertake)
        std::rotate (matches.begin(), leader, leader + 1);
}
} // namespace

void ClosestArtists::update (const LaneVerdict& verdict, const LTASAnalyzer::Snapshot& tone, const LaneSet& lanes,
                             const WseReference& metrics, const HitStrands& database)
{
    // Cleared first, so that too short a vocal, an invalid tone or a missing lane leaves no old
    // matches behind.
    closest.clear();

    if (tone.valid && verdict.seconds >= minimumSeconds && ! lanes.lanes.empty())
    {
        // The first lane serves as the one of all hits. The tone must stay at the front, where
        // combinedScore() expects it.
        std::vector<Dimension> dimensions { toneDimension (tone.longTermLaneDb, lanes.lanes.front(),
                                                           database.artists) };

        for (const auto& measurement : measurementsOf (verdict))
            if (measurement.valid)
                dimensions.push_back (metricDimension (measurement, metrics, database.artists));

        closest = bestMatches (dimensions, database.artists);
        keepInFront (closest, leaderName);
    }

    // An empty list also forgets the leader, so the next ranking starts without a favourite.
    leaderName = closest.empty() ? juce::String() : closest.front().artist->name;
}
