/*
 * Keeps a scroll clock in step with the analysed time and limits repaints to the region that new
 * data or a frame changed.
 */
#include "ui/displays/common/ScrollingDisplay.h"

void ScrollingDisplay::setData (const DisplayData& data)
{
    latestMs = data.nowMs;
    live = data.live;
    takeData (data);

    // Cleared only after takeData(), so that a subclass can still ask isFresh() while it copies
    // the first data.
    if (std::exchange (fresh, false))
        lane::resetClock (clock, data.verdict.analysedSeconds, data.nowMs, live);
    else
        lane::retargetClock (clock, data.verdict.analysedSeconds, data.nowMs);

    repaint (dataRegion());
}

void ScrollingDisplay::advance (double frameMs)
{
    latestMs = frameMs;
    const auto scrolled = lane::frameStep (clock, frameMs);

    if (animate (takeFrameStep (frameMs)))
        repaint();
    else if (scrolled)
        repaint (scrolledRegion());
}

void ScrollingDisplay::visibilityChanged()
{
    if (isVisible())
        fresh = true;
}

juce::String ScrollingDisplay::agoText (double seconds) const
{
    return lane::agoText (std::max (clock.shown - seconds, 0.0));
}
