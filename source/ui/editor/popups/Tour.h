#pragma once

#include "ui/panels/tour/TourOverlay.h"

struct Controls;

/** Opens and closes the guided tour over the window: by itself the first time, and on request after that.
    Its delays run on the frame clock, so nothing is left pending when the window closes. */
class Tour
{
public:
    /** A user who has not had the tour gets it shortly after nowMs. */
    Tour (juce::Component& parentWindow, const Controls&, double nowMs);

    std::function<void()> onOpen;

    /** Opens it even if it has been seen: at the next frame, or as soon as the window is on screen. */
    void startTour();

    void advance (double nowMs);

    /** Keeps an open tour over the controls and in front of everything. */
    void layOut();

    /** Null while the tour is not running. */
    TourOverlay* getOverlay() const { return overlay.get(); }

private:
    void openTour();
    void closeTour();
    juce::Rectangle<int> boundsOf (TourTarget) const;

    juce::Component& window;
    const Controls& controls;
    std::unique_ptr<TourOverlay> overlay;
    std::optional<double> dueMs;
    int retries = 0;
    bool requested = false, fadedOut = false;
};
