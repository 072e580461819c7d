#pragma once

#include "reference/LaneKeys.h"

#include <string_view>
#include <vector>

/** The hits' median tone balance, and how far single hits stray from it, in dB per band.
    Each list is as long as the file made it, possibly empty, and holds NaN for a band without a figure.
*/
struct EqCurves
{
    /** A deviation counts for no more than this either way, in the hits and in a take alike. */
    static constexpr float largestDeviationDb = 40.0f;

    int n = 0;
    std::vector<float> curve_db;
    std::vector<float> dev_p05, dev_p10, dev_p25, dev_p75, dev_p90, dev_p95;
    std::vector<float> dev_std;
};

struct EqGenre
{
    EqCurves bands;  ///< the eight regions, relative to 500-1000 Hz
    EqCurves thirds; ///< the thirty third-octave bands, relative to the mean of EqReference::third_ref
};

/** What tone is graded against. Read-only once loaded, so any thread may read it. */
struct EqReference
{
    /** Whether this is a genre lane whose genre has an entry, even an unusable one. */
    bool hasGenre (const juce::String& laneKey) const;

    /** The usable entry of a genre lane's genre if there is one, else the overall entry. */
    const EqGenre& forLane (const juce::String& laneKey) const;

    // The indices are the file's own: check them before use.
    std::vector<int> core_bands; ///< the regions whose median deviation counts as none
    std::vector<int> third_ref;  ///< the thirds that make up 0 dB
    std::vector<int> third_core; ///< the thirds whose median deviation counts as none

    EqGenre overall;
    std::map<juce::String, EqGenre> genres;
};

/** From the embedded file. */
EqReference loadEqReference();

/** From a file's bytes. */
EqReference loadEqReference (std::string_view file);
