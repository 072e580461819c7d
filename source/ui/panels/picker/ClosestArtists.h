#pragma once

#include "analysis/tone/LTASAnalyzer.h"
#include "grading/LaneVerdict.h"
#include "grading/TabId.h"
#include "reference/HitStrands.h"
#include "reference/WseReference.h"

struct ArtistMatch
{
    const HitStrands::Artist* artist = nullptr; ///< in the database that was ranked
    float score = 0.0f;                         ///< in standard deviations from the average artist; lower is closer
    std::vector<TabId> closeOn;                 ///< the tabs on which the artist is among the five closest
};

/** The three artists whose figures a vocal is closest to. The shape of the tone curve weighs half, and whichever of
    five other measurements the verdict has share the rest. The first place is sticky, so that two close artists don't
    swap from one verdict to the next. For one thread at a time.
*/
class ClosestArtists
{
public:
    /** Ranks again. The list is empty until the tone block is valid and five seconds have been heard. */
    void update (const LaneVerdict& verdict, const LTASAnalyzer::Snapshot& tone, const LaneSet& lanes,
                 const WseReference& metrics, const HitStrands& database);

    /** Closest first. */
    const std::vector<ArtistMatch>& matches() const { return closest; }

private:
    std::vector<ArtistMatch> closest;
    juce::String leaderName;
};
