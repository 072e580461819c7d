/*
 * Decides on each frame whether the guided tour should open or close. dueMs holds the time of the
 * next attempt and is empty when none is planned; advance() clears it first and sets it again only
 * if the window is still hidden. Closing takes two steps: the overlay's callback raises fadedOut,
 * and the next advance() deletes the overlay.
 */
#include "ui/editor/popups/Tour.h"

#include "ui/editor/Controls.h"
#include "ui/look/UiPrefs.h"

namespace
{
constexpr double firstStartMs = 700.0, retryMs = 500.0;
// An automatic start is tried once at 700 ms and then up to 20 times more, so the last try comes
// 10.7 seconds after construction at the earliest.
constexpr int mostRetries = 20;
} // namespace

Tour::Tour (juce::Component& parentWindow, const Controls& controlsToShow, double nowMs)
    : window (parentWindow),
      controls (controlsToShow),
      dueMs (nowMs + firstStartMs)
{
}

void Tour::startTour()
{
    requested = true;
    dueMs = 0.0;
}

void Tour::advance (double nowMs)
{
    if (std::exchange (fadedOut, false))
        closeTour();

    if (! dueMs || nowMs < *dueMs)
        return;

    dueMs.reset();

    if (overlay != nullptr || (UiPrefs::get().tourDone && ! requested))
        return;

    if (window.isShowing())
        openTour();
    else if (++retries <= mostRetries) // some hosts open the window hidden
        dueMs = nowMs + retryMs;
}

void Tour::openTour()
{
    // Saved at the start, so that a tour that is cut short does not come back by itself.
    UiPrefs::get().tourDone = true;
    UiPrefs::get().save();
    juce::NullCheckedInvocation::invoke (onOpen);

    overlay = std::make_unique<TourOverlay> ([this] (TourTarget target) { return boundsOf (target); });
    // Deleting the overlay here would destroy this callback while it is running, so only a flag is
    // set.
    overlay->onClose = [this] { fadedOut = true; };
    window.addAndMakeVisible (*overlay);
    layOut();
    overlay->grabKeyboardFocus();
}

void Tour::closeTour()
{
    overlay.reset();

    if (window.isShowing())
        window.grabKeyboardFocus();
}

void Tour::layOut()
{
    if (overlay == nullptr)
        return;

    // boundsOf() returns rectangles in the coordinates of the controls. Sharing their transform
    // and bounds lets the overlay use these as they are.
    overlay->setTransform (controls.getTransform());
    overlay->setBounds (controls.getBounds());
    overlay->toFront (false);
}

juce::Rectangle<int> Tour::boundsOf (TourTarget target) const
{
    switch (target)
    {
        case TourTarget::modeSwitch: return controls.modeSwitch.getBounds();
        case TourTarget::scoreDial: return controls.scoreDial.getBounds();
        case TourTarget::tabBar: return controls.tabBar.getBounds();
        case TourTarget::laneAndArtist: return controls.laneMenu.getBounds().getUnion (controls.artistLink.getBounds());
        case TourTarget::promotionCard: return controls.promotionCard.getBounds();
    }

    return {};
}
