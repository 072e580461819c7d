#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The left end of the header: the maker's logo, which is a link, and the product's word over its tagline. */
class BrandBlock : public juce::Component
{
public:
    /** What the word has up to its first dot, if any, is set apart in plain grey. */
    BrandBlock (const juce::String& word, juce::String taglineText, juce::String linkAddress);

    /** The compact form has no logo, and so no link. */
    void setCompact (bool shouldBeCompact);
    bool isCompact() const { return compact; }

    int preferredWidth (bool whenCompact) const;
    bool isOverLink (juce::Point<int> point) const;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    /** The word as outlines that start at x = 0 and stand on y = 0. */
    struct WordLayout
    {
        juce::Path firstPart, secondPart;
        float width = 0.0f;
    };

    static WordLayout layOutWord (const juce::String& word);

    juce::Rectangle<float> logoBox() const;
    int logoZoneWidth() const;
    void paintDivider (juce::Graphics&, int x) const;
    void paintWordAndTagline (juce::Graphics&, float left) const;

    const WordLayout wordLayout;
    const juce::String tagline, link;
    const std::unique_ptr<juce::Drawable> logo;
    bool compact = false;
};
