#pragma once

#include "ui/panels/motion/Fade.h"
#include "ui/panels/tour/TourCard.h"
#include "ui/panels/tour/TourSteps.h"

/** The guided tour. It dims the window but for a hole around one part at a time, and explains that part on a card.

    It is visible from the start and fades itself in. Lay it over the whole window, in front of everything else, and
    give it the keyboard focus. It takes every click.
*/
class TourOverlay : public juce::Component
{
public:
    /** Where a target is now, in the overlay's coordinates. An empty rectangle leaves the step without a hole. */
    using TargetFinder = std::function<juce::Rectangle<int> (TourTarget)>;

    explicit TourOverlay (TargetFinder targetFinder);

    /** The tour has ended and faded out. This comes from its timer, so delete it asynchronously. */
    std::function<void()> onClose;

    /** An index into tourSteps. */
    size_t getCurrentStep() const { return current; }

    /** To the next step; after the last one, the tour closes. */
    void advance();
    void close();

    /** Where they are at this moment, which may be on the way to a new step. */
    juce::Rectangle<float> currentHole() const;
    const TourCard& currentCard();

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    void goToStep (size_t index);
    juce::Rectangle<float> restingHole() const;
    bool moveHole (double elapsedMs);

    const TargetFinder findTarget;
    size_t current = 0;
    bool closing = false;
    std::optional<TourCard> card; // kept, because wrapping the text is slow

    juce::Rectangle<float> holeFrom; // where its last move began
    float holeProgress = 0.0f;
    Animation holeMove { [this] (double elapsedMs) { return moveHole (elapsedMs); } };
    Fade fade { *this, Fade::briskRise };
};
