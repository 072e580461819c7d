#pragma once

#include "ui/displays/common/Axes.h"
#include "ui/displays/common/TabDisplay.h"
#include "ui/look/ScrollClock.h"

/** A tab display whose picture scrolls with the analysed time. It seats and steps the scroll clock. */
class ScrollingDisplay : public TabDisplay
{
public:
    void setData (const DisplayData&) final;
    void advance (double nowMs) final;
    void visibilityChanged() override;

protected:
    /** Copies what the display draws. The clock is seated afterwards, and dataRegion() repainted. */
    virtual void takeData (const DisplayData&) = 0;

    /** Eases the display's own values by one frame; true when the whole picture needs repainting. */
    virtual bool animate (double /*elapsedSeconds*/) { return false; }

    /** The part of the picture that new data and scrolling change. */
    virtual juce::Rectangle<int> dataRegion() const { return getLocalBounds(); }

    /** The part that scrolling alone changes, where that is less. A tip changes as its data scrolls under the pointer,
        and may reach anywhere: while the display is pointed at, this is all of it. */
    juce::Rectangle<int> scrolledRegion() const { return isPointedAt() ? getLocalBounds() : scrollingPart(); }

    /** The part of the picture that moves as the plot scrolls: by default, all that new data changes. */
    virtual juce::Rectangle<int> scrollingPart() const { return dataRegion(); }

    /** True from being shown until the first data is in: values then jump instead of easing or fading in. */
    bool isFresh() const { return fresh; }
    bool isLive() const { return live; }

    /** False until the first data. */
    bool isRunning() const { return clock.running; }
    void stopClock() { clock = {}; }

    /** The analysed time at the live edge. */
    double shownSeconds() const { return clock.shown; }

    /** The wall time of the latest frame or verdict. */
    double nowMs() const { return latestMs; }

    /** The time axis of a plot whose right edge is the live edge. */
    TimeAxis timeAxis (juce::Rectangle<float> plot, double spanSeconds) const
    {
        return { plot.getRight(), plot.getWidth(), spanSeconds, clock.shown };
    }

    /** "now", or how long ago an analysed time was. */
    juce::String agoText (double seconds) const;

private:
    lane::ScrollClock clock;
    double latestMs = 0.0;
    bool fresh = true;
    bool live = true;
};
