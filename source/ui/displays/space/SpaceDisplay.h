/*
 * Holds the state behind the tab: takeData() refills the phrases and the card's ending,
 * referenceChanged() replaces the corridor, and the painting and hover methods read all three.
 */
#pragma once

#include "ui/displays/common/ScrollingDisplay.h"
#include "ui/displays/space/LastEndingCard.h"
#include "ui/displays/space/PhrasePlot.h"
#include "ui/look/Layer.h"

/** The SPACE tab: four seconds of phrases and their tails, beside a close-up of the last phrase ending. */
class SpaceDisplay : public ScrollingDisplay
{
public:
    juce::Rectangle<float> plotBounds() const;
    juce::Rectangle<float> cardBounds() const;

private:
    void takeData (const DisplayData&) override;
    bool animate (double) override;
    juce::Rectangle<int> scrollingPart() const override { return plotBounds().getSmallestIntegerContainer(); }
    void referenceChanged() override;
    bool updateLayers (float scale) override;
    void paintContent (juce::Graphics&) override;
    void pointerMoved (juce::Point<float>) override;
    Hover hoverAt (juce::Point<float>) const override;

    PhrasePlot phrasePlot() const;
    bool updatePlotLayer (float scale);
    bool updateCardLayer (float scale);
    void paintGrid (juce::Graphics&) const;
    void paintCard (juce::Graphics&) const;
    void paintPhrases (juce::Graphics&) const;
    void paintCardHighlight (juce::Graphics&) const;

    Phrases phrases;
    /* Replaced with each takeData(), and empty when the verdict has no example. */
    std::optional<LastEnding> lastEnding;
    TailCorridor corridor;
    StickyTop levelTop { { .initialDb = -6.0f, .headroomDb = 3.0f, .holdDb = 12.0f } };

    /* Both go by an ending's index: this one follows the listed endings, the next one the ending
       on the card. */
    Arrivals corridorGrowth { 380.0 };
    Arrivals cardHighlight { 700.0 };
    lane::Layer plotLayer, cardLayer;
    /* The time under the pointer when it last moved. */
    double hoverSeconds = 0.0;
};
