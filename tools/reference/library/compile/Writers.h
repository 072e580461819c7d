#pragma once

#include "compile/Population.h"

/** The bytes of each data file, given all songs. The loaders in source/reference are their counterparts. */
namespace dataFiles
{
std::string writeLanes (const Population& songs);
std::string writeRegisterLanes (const Population& songs);

std::string writeSongFile (const Population& songs);
std::string writeArtistReference (const Population& songs);

std::string writeCrestReference (const Population& songs);
std::string writeVocalLevelReference (const Population& songs);
std::string writeMetricReference (const Population& songs);

std::string writeEqReference (const Population& songs);
} // namespace dataFiles
