/*
 * Selects songs from the table and gathers their values for the statistics. Selections hold
 * references to the table's rows, so where and ofGenre copy no songs, and their result stays
 * usable after the population it came from is gone.
 */
#include "compile/Population.h"

Population::Population (const std::vector<SongRow>& table) : songs (table.begin(), table.end()) {}

Population Population::where (const std::function<bool (const SongRow&)>& belongs) const
{
    Population chosen;

    for (const SongRow& song : songs)
        if (belongs (song))
            chosen.add (song);

    return chosen;
}

Population Population::ofGenre (const juce::String& genre) const
{
    return where ([&] (const SongRow& song) { return song.genre == genre; });
}

Sample Population::sample (const std::string& column) const
{
    std::vector<float> figures;

    // Each song adds a figure, even one that is not finite; Sample drops those, so its size can be
    // below that of the population.
    for (const SongRow& song : songs)
        figures.push_back (song.figure (column));

    return Sample (std::move (figures));
}

ToneCorridor Population::corridor() const
{
    std::vector<bands::Curve> contours;

    for (const SongRow& song : songs)
        contours.push_back (song.contour());

    return ToneCorridor::of (contours);
}
