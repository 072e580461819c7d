#pragma once

#include "grading/FrameStats.h"

#include <span>

/** A frame as the rolling window holds it, with the values that every grading pass would otherwise work out again. */
struct WindowFrame : FrameStats
{
    /** The stereo image of one band. Only levelDb means anything unless it is usable. */
    struct Image
    {
        bool usable = false; ///< both channels carry something
        float levelDb = blockSilenceDb;
        float correlation = 1.0f;
        float sideToMidDb = 0.0f;
        float leftEnergy = 0.0f;
        float rightEnergy = 0.0f;
    };

    /** Below this a loudness counts as silence: the absolute gate of ITU-R BS.1770. */
    static constexpr float absoluteGateLufs = -70.0f;

    /** Keeps a ratio of two energies finite. */
    static constexpr double smallestEnergy = 1e-12;

    WindowFrame (const FrameStats& measured, std::int32_t placeOnTimeline);

    std::span<const SpectrumSlice> spectrumSlices() const { return { spectra.data(), spectrumCount }; }

    double rmsPower = 0.0;          ///< rmsDb as a mean square
    float loudness = 0.0f;          ///< of the vocal, LUFS
    bool hasBeat = false;           ///< a beat above the absolute gate
    float beatLoudness = silenceDb; ///< LUFS
    float loudestSliceRms = 0.0f;   ///< among the spectra
    int histogramTotal = 0;         ///< samples counted in levelHistogram
    int highestBin = 0;             ///< the last one that holds any
    std::array<Image, 4> image {};  ///< in the order of WidthBand::Index
};

/** The mean-square level of both channels together. */
float stereoLevelDb (const FrameStats& frame);
