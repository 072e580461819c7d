/*
 * Restyles a JUCE text editor as a search box: the constructor hides the stock background and
 * outlines, and paint draws a recess, a focus ring and a magnifier in their place. The editor
 * still handles the text itself.
 */
#include "ui/panels/picker/SearchField.h"

#include "ui/look/Shapes.h"
#include "ui/look/SoftTouch.h"
#include "ui/panels/picker/PickerStyle.h"

namespace picker
{
namespace
{
constexpr int magnifierRoom = 26, textTop = 5;

void paintMagnifier (juce::Graphics& g, juce::Point<float> lens)
{
    constexpr float lineWidth = 1.4f;

    g.setColour (colour (Role::dimText));
    g.drawEllipse (shapes::circle (lens, 4.5f), lineWidth);
    // The handle starts on the lens's rim, since 4.5 at 45 degrees is about 3.2 each way.
    g.drawLine ({ lens.translated (3.2f, 3.2f), lens.translated (6.0f, 6.0f) }, lineWidth);
}
} // namespace

SearchField::SearchField (const juce::String& placeholder)
{
    for (const auto id : { backgroundColourId, outlineColourId, focusedOutlineColourId })
        setColour (id, black (0.0f));

    setColour (textColourId, colour (Role::text));
    setColour (highlightColourId, overlayGold.withAlpha (0.3f));
    setColour (juce::CaretComponent::caretColourId, overlayGold);

    setFont (regularFont (11.5f));
    setTextToShowWhenEmpty (placeholder, colour (Role::dimText).brighter (0.15f));
    // The lens is centred 13 pixels in and its handle ends at 19, so text that starts at 26 clears
    // it.
    setIndents (magnifierRoom, textTop);
}

void SearchField::paint (juce::Graphics& g)
{
    const auto box = getLocalBounds().toFloat();
    softtouch::paintTrack (g, box, keyRadius);

    // True also counts focus held by a child component.
    if (hasKeyboardFocus (true))
    {
        g.setColour (overlayGold.withAlpha (0.7f));
        g.drawRoundedRectangle (box.reduced (0.5f), keyRadius, 1.2f);
    }

    paintMagnifier (g, { box.getX() + 13.0f, box.getCentreY() - 1.0f });
}
} // namespace picker
