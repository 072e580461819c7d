#pragma once

#include "grading/advice/TabAdvice.h"
#include "ui/look/Layer.h"

/** What the visible tab says: a state badge and its context, the headline, the action, and the value on a gauge.
    Message thread only.
*/
class VerdictBlock : public juce::Component
{
public:
    /** The context row moved or changed size; the RANGE switch sits on it. */
    std::function<void()> onRowsChanged;

    /** Repaints only if something that is drawn has changed. */
    void setAdvice (const TabAdvice& newAdvice);
    const TabAdvice& getAdvice() const { return advice; }

    /** Without tips there is no headline or action, only the context and the gauge. */
    void setTips (bool shouldShowTips);

    /** The width to keep free at the right end of the context row. */
    void setReservedWidth (float width);

    juce::Rectangle<int> getContextRow() const { return contextRow; }

    /** Empty when the advice has neither a value nor a gauge. */
    juce::Rectangle<int> getGaugeRow() const { return gaugeRow; }

    static juce::Colour colourForState (TabAdvice::State state);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void layoutRows();
    bool isListening() const { return advice.state == TabAdvice::State::Listening; }

    /** Returns the badge's right edge. */
    float paintBadge (juce::Graphics&) const;
    void paintSubhead (juce::Graphics&, float left) const;
    void paintHeadline (juce::Graphics&) const;
    void paintAction (juce::Graphics&) const;
    void paintGaugeRow (juce::Graphics&);

    TabAdvice advice;
    bool tips = true;
    float reservedWidth = 0.0f;
    juce::Rectangle<int> contextRow, headlineRow, actionRow, gaugeRow;
    lane::Layer trackLayer;
};
