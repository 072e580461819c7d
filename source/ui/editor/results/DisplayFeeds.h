#pragma once

#include "ui/displays/level/SidechainMessage.h"
#include "ui/editor/results/Liveness.h"
#include "ui/editor/results/Results.h"

struct Controls;

/** Hands the seven displays what they draw. Only the shown one gets measurements and frames. */
class DisplayFeeds
{
public:
    DisplayFeeds (Controls&, const LaneAudioProcessor&, const Results&);

    /** The range, the lane and the artist overlay. */
    void pushReference (TabId);

    /** The references, and then the verdict's measurements. */
    void pushDisplay (TabId, double nowMs);

    /** One frame of the shown display. Now and then, while painting is cheap, it also builds a hidden display's
        layers, so that switching tabs does not have to. */
    void advance (TabId shownTab, double nowMs);

private:
    void prewarmNext (TabId shownTab);

    Controls& controls;
    const LaneAudioProcessor& processor;
    const Results& results;
    Liveness liveness;
    bool pushedLive = false;
    unsigned frameCounter = 0;
    size_t prewarmIndex = 0;
};

/** What the LEVEL tab should say of the sidechain, at a reading of the millisecond counter. */
SidechainStatus sidechainStatusOf (const LaneAudioProcessor&, const LaneVerdict&, juce::uint32 nowMs);
