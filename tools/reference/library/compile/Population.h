#pragma once

#include "compile/Sample.h"
#include "reference/ToneCorridor.h"
#include "table/SongTable.h"

#include <functional>

/** Some of the table's songs, in table order. It refers to the table, which must outlive it. */
class Population
{
public:
    /** A genre with fewer songs that have a value is judged against all songs instead. */
    static constexpr std::size_t minimumForGenre = 15;

    Population() = default;
    explicit Population (const std::vector<SongRow>& table);

    void add (const SongRow& song) { songs.emplace_back (song); }

    Population where (const std::function<bool (const SongRow&)>& belongs) const;
    Population ofGenre (const juce::String& genre) const;

    Sample sample (const std::string& column) const;
    ToneCorridor corridor() const;

    std::size_t size() const { return songs.size(); }
    auto begin() const { return songs.begin(); }
    auto end() const { return songs.end(); }

private:
    std::vector<std::reference_wrapper<const SongRow>> songs;
};
