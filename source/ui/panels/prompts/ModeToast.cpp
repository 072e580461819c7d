/*
 * Draws the note's card and turns clicks into callbacks. Painting, hover and clicks all take their
 * areas from closeArea() and actionArea(), so what is drawn and what reacts can't drift apart. The
 * layout runs from the right: the cross, then the button, then the text in what is left. Whether
 * there is a button depends only on the action text of the current kind.
 */
#include "ui/panels/prompts/ModeToast.h"

#include "ui/look/Palette.h"
#include "ui/look/Pointer.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"
#include "ui/panels/prompts/PromptPainting.h"

namespace
{
constexpr float actionFontHeight = 10.5f;

struct NoteTexts
{
    const char* title;
    const char* body;
    const char* action;
};

/** By NoteKind. */
constexpr std::array<NoteTexts, 4> noteTexts { {
    { "", "", "" },
    { "Sounds like a raw take", "RAW grades the recording itself, not the mix moves.", "Switch to RAW" },
    { "Sounds like a finished vocal", "PROCESSED grades it against the finished hit vocals.", "Switch to PROCESSED" },
    { "Sounds like a full mix", "Put Auralyx on the vocal track - the beat goes in its sidechain.", "" },
} };

const NoteTexts& textsOf (NoteKind kind)
{
    // Indexed by the enum's value, so the table must keep the order of NoteKind.
    return noteTexts[static_cast<size_t> (kind)];
}
} // namespace

ModeToast::ModeToast()
{
    // Covers the pointer entering and leaving; moves inside the card are repainted by mouseMove().
    setRepaintsOnMouseActivity (true);
}

void ModeToast::show (NoteKind newKind)
{
    // kind is left alone here, so the card keeps its text while it fades.
    if (newKind == NoteKind::none)
    {
        fade.out();
        return;
    }

    kind = newKind;
    fade.in();
    repaint();
}

juce::String ModeToast::actionText() const
{
    return textsOf (kind).action;
}

juce::Rectangle<float> ModeToast::closeArea() const
{
    constexpr float width = 30.0f, margin = 3.0f;
    const auto card = prompt::cardArea (*this);
    // In a component 400 wide the card ends at 399, so this runs from 366 to 396, over the card's
    // full height.
    return card.withX (card.getRight() - margin - width).withWidth (width);
}

juce::Rectangle<float> ModeToast::actionArea() const
{
    constexpr float padding = 28.0f, height = 26.0f;
    const auto text = actionText();
    const auto font = boldFont (actionFontHeight);
    // Without text the width is 0, padding included. The area is then empty: it contains no point,
    // and paint() skips the button.
    const auto width = text.isEmpty() ? 0.0f : textWidth (font, text) + padding;

    return { closeArea().getX() - width, closeArea().getCentreY() - height / 2.0f, width, height };
}

bool ModeToast::isOverAction (juce::Point<int> point) const
{
    return actionArea().contains (point.toFloat());
}

bool ModeToast::isOverClose (juce::Point<int> point) const
{
    return closeArea().contains (point.toFloat());
}

void ModeToast::mouseMove (const juce::MouseEvent& event)
{
    pointer::showHand (*this, isOverAction (event.getPosition()) || isOverClose (event.getPosition()));
    // Hover colours are worked out in paint() from the pointer's position, so crossing from the
    // cross to the button needs a repaint.
    repaint();
}

void ModeToast::mouseUp (const juce::MouseEvent& event)
{
    if (! pointer::isClick (event))
        return;

    // Only the two kinds with action text get here, so anything but a raw take means a switch to
    // PROCESSED. The card doesn't hide itself on a click.
    if (isOverAction (event.getPosition()))
        juce::NullCheckedInvocation::invoke (onAction, kind == NoteKind::rawTake);
    else if (isOverClose (event.getPosition()))
        juce::NullCheckedInvocation::invoke (onClose);
}

void ModeToast::paint (juce::Graphics& g)
{
    constexpr float textGap = 10.0f;
    const auto position = pointer::positionOver (*this);
    const auto action = actionArea();

    // With no button, action.getX() is the left edge of the cross's area, so the text gets the
    // freed room.
    prompt::paintCard (g, prompt::cardArea (*this), textsOf (kind).title, textsOf (kind).body, action.getX() - textGap);

    if (! action.isEmpty())
        prompt::paintButton (g, action, actionText(), actionFontHeight, position && isOverAction (*position));

    shapes::drawCross (g, closeArea().getCentre(), 4.0f,
                       colour (position && isOverClose (*position) ? Role::text : Role::dimText));
}
