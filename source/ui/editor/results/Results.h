#pragma once

#include "analysis/LaneAudioProcessor.h"
#include "grading/advice/TabAdvice.h"
#include "ui/panels/picker/ClosestArtists.h"
#include "ui/panels/prompts/HintNumbers.h"

using AdviceByTab = std::array<TabAdvice, tabs::count>;

/** The window's view of the analysis: the latest snapshot, and all that is made from it. Message thread only. */
class Results
{
public:
    explicit Results (const LaneAudioProcessor& processorToFollow) : processor (processorToFollow) {}

    /** Rebuilds everything if there is a new snapshot or the user's choices have changed, or when forced. True if it
     * did. */
    bool recompute (bool force);

    /** Until something is published, a verdict in which nothing was measured. */
    const LaneVerdict& verdict() const { return snapshot->verdict; }
    const std::vector<FramePoint>& history() const { return snapshot->history; }

    const AdviceByTab& advice() const { return adviceByTab; }
    const TabAdvice& advice (TabId tab) const { return adviceByTab[tabs::index (tab)]; }
    const std::vector<ArtistMatch>& closestArtists() const { return closest.matches(); }
    const HintNumbers& hints() const { return mixHints; }

    /** Null when there is none, or the database does not know it. */
    const HitStrands::Artist* overlay() const { return artist; }

    /** The sidechain is connected, and the verdict heard a beat on it. */
    bool hasBeat() const { return processor.sidechainPresent() && verdict().beatPresent; }

private:
    /** The choices are watched as well as the version, since a host can change them while nothing is analysed. */
    struct Inputs
    {
        bool operator== (const Inputs&) const = default;

        juce::uint32 version;
        int lane, tolerance;
        bool rawMode;
        juce::String overlayKey;
    };

    const LaneAudioProcessor& processor;
    std::optional<Inputs> inputsSeen;
    std::shared_ptr<const AnalysisSnapshot> snapshot = std::make_shared<AnalysisSnapshot>();
    const HitStrands::Artist* artist = nullptr;
    AdviceByTab adviceByTab;
    ClosestArtists closest;
    HintNumbers mixHints;
};
