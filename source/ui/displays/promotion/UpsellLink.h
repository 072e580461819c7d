#pragma once

#include "ui/displays/promotion/ProductPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The promotion card: the sibling product that the current tab's advice names. Its film plays under the pointer,
    and a click opens its page. Message thread only.
*/
class UpsellLink : public juce::Component, private juce::Timer
{
public:
    struct Promo
    {
        juce::String line {};
        juce::String productName {}; ///< picks the pictures too; the card is invisible while this is empty
        juce::String link {};
        bool lit = false;        ///< the product answers the very problem that the tab reports
        juce::String keyName {}; ///< the product's name serves when this is empty

        bool operator== (const Promo&) const = default;
    };

    UpsellLink();

    /** The pointer entered (true) or left (false). */
    std::function<void (bool)> onHover;

    void setPromo (const Promo& newPromo);
    const Promo& getPromo() const { return promo; }

    juce::String keyText() const;

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void timerCallback() override;
    void setHovered (bool isHovered);
    void keepTimerWithFilm();

    juce::Rectangle<float> contentArea() const;
    juce::Rectangle<float> pictureBox() const;
    juce::Rectangle<float> keyBox() const;

    void paintTexts (juce::Graphics&, float left, float right) const;
    void paintKey (juce::Graphics&, juce::Rectangle<float> key) const;

    Promo promo;
    ProductPicture picture;
    bool hovered = false;
};
