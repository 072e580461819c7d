#pragma once

#include "support/Folders.h"
#include "table/SongTable.h"

namespace test
{
inline juce::File committedTable()
{
    return projectFolder().getChildFile ("resources/songs.csv");
}

/** A song that has nothing but a flat contour. */
inline SongRow flatSong (float levelDb = 0.0f)
{
    SongRow song;

    for (const auto& column : columns::contour())
        song.figures[column] = levelDb;

    return song;
}
} // namespace test
