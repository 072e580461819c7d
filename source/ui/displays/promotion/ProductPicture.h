#pragma once

#include "ui/displays/promotion/Products.h"

#include <optional>

/** The picture box of the promotion card: a product's film while it plays, else its still, else its name.
    The film is decoded when it first plays, and the still is scaled once per size.
*/
class ProductPicture
{
public:
    static constexpr int framesPerSecond = 30;

    /** Another product stops the film. */
    void setProduct (const juce::String& productName);

    /** Does nothing for a product without a film. */
    void play (double nowMs);
    void advance (double nowMs);
    void stop() { frame.reset(); }
    bool isPlaying() const { return frame.has_value(); }

    void paint (juce::Graphics& g, juce::Rectangle<float> box);

private:
    juce::Image filmFrame() const;
    const juce::Image& stillOfSize (int width, int height);
    void paintLockup (juce::Graphics& g, juce::Rectangle<float> box) const;

    juce::String name;
    const products::Product* product = nullptr;
    juce::Image scaledStill, film;
    std::optional<int> frame;
    double startMs = 0.0;
};
