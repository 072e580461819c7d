#pragma once

#include "analysis/engine/AnalysisEngine.h"

#include <map>
#include <string>

/** The figures of the song table, by column, for the take that the engine has just heard.

    They are the plug-in's own measurements, so all but the contour cover the last two minutes. A figure that the
    plug-in would not show is left out, or NaN.
*/
std::map<std::string, float> songFigures (const AnalysisEngine& engine);

/** The verdict behind those figures. What it measures is the same in every lane. */
LaneVerdict measurementsOf (const AnalysisEngine& engine);
