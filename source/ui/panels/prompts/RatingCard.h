#pragma once

#include "ui/panels/motion/Fade.h"

/** Asks for a rating of one to five stars, and fades out on any answer.
    It shows and hides itself, so add it with addChildComponent().
*/
class RatingCard : public juce::Component
{
public:
    static constexpr int starCount = 5;

    std::function<void (int stars)> onRate;

    void show() { fade.in(); }

    /** 1 to 5, or 0 beside the stars. */
    int starAt (juce::Point<float> point) const;
    bool isOverNotNow (juce::Point<float> point) const { return notNowArea().contains (point); }

    /** Stars count from 1. */
    juce::Point<float> starCentre (int star) const;
    juce::Rectangle<float> notNowArea() const;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void track (juce::Point<float> position);

    int hoverStar = 0;
    bool overNotNow = false;
    Fade fade { *this, Fade::gentleRise };
};
