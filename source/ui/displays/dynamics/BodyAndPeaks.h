#pragma once

#include "ui/displays/common/Axes.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** The vocal's body and peak levels every 5 ms, drawn as two filled outlines. The lists may differ in length. */
struct BodyAndPeaks
{
    void paint (juce::Graphics&, const TimeAxis&, const LevelAxis&) const;

    std::vector<float> bodyDb, peakDb;
    std::vector<double> seconds;
};
