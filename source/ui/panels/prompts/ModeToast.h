#pragma once

#include "ui/panels/motion/Fade.h"
#include "ui/panels/prompts/NoteKind.h"

/** The card that shows a mode note, with a button that switches the mode where that would help.
    It shows and hides itself, so add it with addChildComponent().
*/
class ModeToast : public juce::Component
{
public:
    ModeToast();

    /** The button was clicked: a raw take asks for RAW, a finished vocal for PROCESSED. */
    std::function<void (bool rawMode)> onAction;
    std::function<void()> onClose;

    /** Fades this note in. For none, fades out whatever it shows. */
    void show (NoteKind newKind);
    void hideAtOnce() { fade.hideAtOnce(); }

    /** The note that it draws, which it keeps while it fades out. */
    NoteKind getKind() const { return kind; }

    /** Both are empty for a note without a button. */
    juce::String actionText() const;
    juce::Rectangle<float> actionArea() const;

    bool isOverAction (juce::Point<int> point) const;
    bool isOverClose (juce::Point<int> point) const;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    juce::Rectangle<float> closeArea() const;

    NoteKind kind = NoteKind::none;
    Fade fade { *this, Fade::briskRise };
};
