/*
 * Passes references, measurements and frame ticks to the displays. pushDisplay() records whether
 * the analysis counted as live, and advance() compares that with the present on each frame, so
 * that a stop in playback reaches the shown display too. The same frame counter spaces out two
 * slower jobs, the sidechain status and the building of hidden layers.
 */
#include "ui/editor/results/DisplayFeeds.h"

#include "analysis/TimeStamp.h"
#include "ui/editor/Controls.h"

SidechainStatus sidechainStatusOf (const LaneAudioProcessor& processor, const LaneVerdict& verdict, juce::uint32 nowMs)
{
    constexpr juce::uint32 vocalMemoryMs = 1000, sidechainMemoryMs = 2000;

    if (! processor.sidechainPresent())
        return SidechainStatus::noInput;

    if (isWithinLast (sidechainMemoryMs, processor.lastSidechainAudioMs(), nowMs))
        return verdict.sidechainState == SidechainState::vocalCopy ? SidechainStatus::carriesVocal
                                                                   : SidechainStatus::working;

    return isWithinLast (vocalMemoryMs, processor.lastVocalAudioMs(), nowMs) ? SidechainStatus::silent
                                                                             : SidechainStatus::working;
}

DisplayFeeds::DisplayFeeds (Controls& controlsToFeed, const LaneAudioProcessor& processorToRead,
                            const Results& resultsToShow)
    : controls (controlsToFeed),
      processor (processorToRead),
      results (resultsToShow)
{
    // Captures the processor rather than this object, so the processor must outlive the display's
    // use of the callback.
    controls.widthDisplay.sampleSource = [&processorToRead] (float* left, float* right, int capacity)
    { return processorToRead.readScope (left, right, capacity); };
}

void DisplayFeeds::pushReference (TabId tab)
{
    const auto* lane = processor.currentLane();
    auto& display = controls.display (tab);

    display.setTolerance (processor.toleranceSigma());
    display.setReference (processor.references.metricReference, lane != nullptr ? lane->key : laneKeys::all);
    display.setOverlay (results.overlay());
}

void DisplayFeeds::pushDisplay (TabId tab, double nowMs)
{
    pushReference (tab);
    // Noted before the question is asked, so that a verdict with a new time counts as live in this
    // very push.
    liveness.note (results.verdict().analysedSeconds, nowMs);
    // Once this turns false, advance() stops pushing on its own. If the time last moved at 1000
    // ms, the push that reports the stop comes with the first frame at or after 1400 ms.
    pushedLive = liveness.isLive (nowMs);
    controls.display (tab).setData (
        { results.verdict(), results.history(), nowMs, pushedLive, processor.sidechainPresent() });
}

void DisplayFeeds::advance (TabId shownTab, double nowMs)
{
    constexpr unsigned framesPerStatus = 8, framesPerPrewarm = 12, prewarmFrame = 5;

    if (frameCounter++ % framesPerStatus == 0)
        controls.levelDisplay.setSidechainStatus (
            sidechainStatusOf (processor, results.verdict(), juce::Time::getMillisecondCounter()));

    // Nothing is published once playback has stopped, so no verdict would bring that news.
    if (pushedLive && ! liveness.isLive (nowMs))
        pushDisplay (shownTab, nowMs);

    controls.display (shownTab).advance (nowMs);

    // The counter has already been raised in this frame, so this falls on the 5th, 17th and 29th
    // frames, and so on.
    if (frameCounter % framesPerPrewarm == prewarmFrame)
        prewarmNext (shownTab);
}

void DisplayFeeds::prewarmNext (TabId shownTab)
{
    constexpr float cheapPaintMs = 6.0f;
    const auto& shown = controls.display (shownTab);

    if (shown.getPaintMs() >= cheapPaintMs || shown.getLayerScale() <= 0.0f)
        return;

    // Moves on by one tab a call, so at most one display is built at a time; the shown tab's turn
    // passes without work.
    prewarmIndex = (prewarmIndex + 1) % tabs::all.size();

    if (const auto tab = tabs::all[prewarmIndex]; tab != shownTab)
    {
        // The references go in first, so that the layers are not built from older ones.
        pushReference (tab);
        controls.display (tab).ensureLayers (shown.getLayerScale());
    }
}
