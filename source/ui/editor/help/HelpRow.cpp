/*
 * Picks one sentence for a single line of text and paints it. The two setters keep hover text and
 * tip apart, so a tip that changes under the pointer appears once the hover text is emptied;
 * getText chooses between them. placementTip is a plain function that chooses by tab, mode and
 * beat, and holds no state.
 */
#include "ui/editor/help/HelpRow.h"

#include "ui/look/Change.h"
#include "ui/look/Palette.h"
#include "ui/look/Text.h"

const char* placementTip (TabId tab, bool rawMode, bool hasBeat)
{
    if (tab == TabId::recording)
        return rawMode ? "Put Auralyx first on the vocal track, before any plugins."
                       : "Check the recording on the dry take: switch to RAW and put Auralyx first on the vocal track.";

    if (tab == TabId::width || tab == TabId::space)
        return rawMode ? "Width and space grade the finished vocal: switch to PROCESSED with Auralyx last on it."
                       : "Put Auralyx last on the finished vocal, with the reverb and delay returns routed into it.";

    // With a beat, LEVEL falls through to the general advice below.
    if (tab == TabId::level && ! hasBeat)
        return "Send the beat to Auralyx's sidechain input to check your level against the hits.";

    return rawMode ? "Put Auralyx first on the dry recording. Hover anything to see what it means."
                   : "Put Auralyx last on your finished vocal. Hover anything to see what it means.";
}

void HelpRow::setHoverText (const juce::String& text)
{
    if (assignIfChanged (hoverText, text))
        repaint();
}

void HelpRow::setTip (const juce::String& text)
{
    if (assignIfChanged (tip, text))
        repaint();
}

juce::String HelpRow::getText() const
{
    if (hoverText.isNotEmpty())
        return hoverText;

    return tip.isNotEmpty() ? tip : "Auralyx  v" AURALYX_VERSION;
}

void HelpRow::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().reduced (16, 0);

    g.setColour (colour (Role::outline).withAlpha (0.6f));
    g.fillRect (area.withHeight (1));

    // The order of these branches must match getText, or the colour belongs to another text.
    if (hoverText.isNotEmpty())
        g.setColour (colour (Role::text).withAlpha (0.85f));
    else if (tip.isNotEmpty())
        g.setColour (colour (Role::dimText).withAlpha (0.8f));
    else
        g.setColour (colour (Role::grid).brighter (0.25f));

    g.setFont (regularFont (hoverText.isNotEmpty() ? 10.5f : 10.0f));
    // One line, squeezed to 80% of its width at most before it is cut short.
    g.drawFittedText (getText(), area, juce::Justification::centred, 1, 0.8f);
}
