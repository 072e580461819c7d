#pragma once

#include "grading/TabId.h"
#include "ui/displays/score/ScoreAnimation.h"
#include "ui/look/IconButton.h"
#include "ui/look/Layer.h"

/** The overall score on a glowing arc. Beside it: the grade, how much singing has been heard, a reset button, and a
    line that leads to the tab to fix first. Message thread only.
*/
class ScoreDial : public juce::Component
{
public:
    ScoreDial();

    /** The fix-first line was clicked. */
    std::function<void (TabId)> onTab;
    std::function<void()> onReset;

    /** The number follows on the next calls of advance(). */
    void setScore (int score, bool valid, const juce::String& gradeName);
    void setHeard (float seconds);

    /** With a tab, the line is a link to it. It is red when something needs fixing. */
    void setFixFirst (const juce::String& text, std::optional<TabId> tab, bool needsFix);

    /** Call once per frame. */
    void advance (double nowMs);

    float getShownScore() const { return animation.shown(); }
    const juce::String& getFixText() const { return fix.text; }
    juce::Rectangle<int> getHeardRow() const { return heardRow; }
    juce::Rectangle<int> getFixRow() const { return fixRow; }
    const IconButton& getResetButton() const { return resetButton; }

    /** From the alert colour, through the text's, to that of a good value. */
    static juce::Colour colourForScore (float score);

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    struct FixLine
    {
        juce::String text;
        std::optional<TabId> tab;
        bool needsFix = false;

        bool operator== (const FixLine&) const = default;
    };

    bool isOverLink (const juce::MouseEvent&) const;
    void setLinkHovered (bool hovered);
    juce::Colour fixLineColour() const;

    void paintFace (juce::Graphics&);
    void paintNumber (juce::Graphics&) const;
    void paintHeard (juce::Graphics&) const;
    void paintFixLine (juce::Graphics&) const;

    ScoreAnimation animation;
    juce::String grade;
    float heardSeconds = 0.0f;
    FixLine fix;
    bool linkHovered = false;

    IconButton resetButton { IconButton::Icon::circularArrow };
    lane::Layer faceLayer;
    juce::Rectangle<float> dialBox;
    juce::Rectangle<int> scoreRow, heardRow, fixRow;
};
