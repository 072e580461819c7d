/*
 * Builds the headings of the song table from the same frequency lists and metric table that the
 * measurements use, so the columns follow when those change. Each list is made at its first call
 * and lives until the program ends, which lets callers keep the references. The groups are joined
 * in a fixed order, and that is the order of the columns.
 */
#include "table/Columns.h"

#include "grading/NumberText.h"
#include "reference/Bands.h"
#include "table/Metrics.h"

#include <span>

namespace columns
{
namespace
{
template <typename Frequencies>
Names byFrequency (const std::string& prefix, const Frequencies& frequenciesHz)
{
    Names names;

    // The number's text becomes part of the heading, so a different format would rename columns
    // and old tables would no longer match.
    for (const auto hz : frequenciesHz)
        names.push_back (prefix + numbers::general (hz).toStdString());

    return names;
}

Names metrics()
{
    Names names;

    for (const auto& metric : metricInfos)
        names.emplace_back (metric.key);

    return names;
}

Names joined (std::initializer_list<Names> groups)
{
    Names names;

    for (const auto& group : groups)
        names.insert (names.end(), group.begin(), group.end());

    return names;
}
} // namespace

const Names& contour()
{
    static const auto names = byFrequency ("contour.", bands::centresHz);
    return names;
}

const Names& regions()
{
    // Each region is named after its lower edge, so only the first numRegions edges are taken.
    static const auto names = byFrequency ("region.", std::span (bands::regionEdgesHz).first (bands::numRegions));
    return names;
}

const Names& thirds()
{
    // The same frequencies as the contour; only the prefix keeps the two sets of headings apart.
    static const auto names = byFrequency ("third.", bands::centresHz);
    return names;
}

const Names& figures()
{
    static const auto names = joined ({ Names { seconds }, metrics(), contour(), regions(), thirds() });
    return names;
}

const Names& all()
{
    // The descriptive columns come first and the figures are reused whole, so a new figure enters
    // the header by itself.
    static const auto names = joined ({ Names { artist, title, genre, vocalRegister, year, peak, source }, figures() });
    return names;
}
} // namespace columns
