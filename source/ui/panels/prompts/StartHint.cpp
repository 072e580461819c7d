/*
 * Draws a dimmed cover with a card in the middle: a chain of three boxes, with the plug-in's own
 * place picked out, and lines of advice below. The grading mode selects one of two constant
 * placements, and everything that differs between the modes is in them. paint() cuts the card from
 * top to bottom, and each helper cuts its share further, so the order of the cuts is the layout.
 */
#include "ui/panels/prompts/StartHint.h"

#include "ui/look/Change.h"
#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"

namespace
{
/** Where the plug-in belongs in one grading mode. */
struct Placement
{
    std::array<const char*, 3> chain;
    // Index into chain, from 0. It must point at the plug-in's own label, because that box gets
    // the highlight and the brand font.
    size_t ownPlace;
    const char* headline;
};

constexpr Placement rawPlacement { { "MIC", "Auralyx", "YOUR PLUGINS" }, 1, "First on the dry recording" };
constexpr Placement processedPlacement { { "VOCAL CHAIN", "REVERB + DELAY", "Auralyx" },
                                         2,
                                         "Last on your finished vocal" };

void paintBox (juce::Graphics& g, juce::Rectangle<float> box, const char* label, bool isOwn)
{
    constexpr float radius = 7.0f;
    const auto highlight = colour (Role::highlight);

    shapes::fillRounded (g, box, radius, isOwn ? highlight.withAlpha (0.22f) : colour (Role::surface));
    g.setColour (isOwn ? highlight : colour (Role::outline).brighter (0.3f));
    // The stroke is centred on its path, so half a pixel of inset keeps a 1 pixel outline inside
    // the box.
    g.drawRoundedRectangle (box.reduced (0.5f), radius, isOwn ? 1.5f : 1.0f);

    drawFittedLabel (g, label, box.reduced (6.0f, 0.0f).toNearestInt(),
                     isOwn ? CustomLookAndFeel::getBrandFont (13.0f) : boldFont (9.5f),
                     isOwn ? colour (Role::text) : colour (Role::dimText).brighter (0.2f), 0.75f,
                     juce::Justification::centred);
}

void paintArrow (juce::Graphics& g, juce::Rectangle<float> gap)
{
    // The shaft runs from 6 left of the centre to 6 right of it, which leaves 5 free at either end
    // of a 22 wide gap.
    const auto tip = gap.getCentre().translated (6.0f, 0.0f);

    juce::Path arrow;
    arrow.startNewSubPath (tip.translated (-12.0f, 0.0f));
    arrow.lineTo (tip);
    // The head is one path through the tip, so its two strokes join there.
    arrow.startNewSubPath (tip.translated (-5.0f, -4.0f));
    arrow.lineTo (tip);
    arrow.lineTo (tip.translated (-5.0f, 4.0f));

    g.setColour (colour (Role::dimText));
    g.strokePath (arrow, shapes::roundStroke (1.5f));
}

void paintChain (juce::Graphics& g, juce::Rectangle<float> row, const Placement& placement)
{
    constexpr float gapWidth = 22.0f;
    // Two gaps separate three boxes: a row 416 wide leaves 372, or 124 each. A row narrower than
    // its gaps gives boxes of width 0, not a negative one.
    const auto boxWidth = std::max (0.0f, row.getWidth() - 2.0f * gapWidth) / 3.0f;

    for (size_t place = 0; place < placement.chain.size(); ++place)
    {
        // Each cut shortens the row, so the gap has to be taken before its box. The first box has
        // none.
        if (place > 0)
            paintArrow (g, row.removeFromLeft (gapWidth));

        paintBox (g, row.removeFromLeft (boxWidth), placement.chain[place], place == placement.ownPlace);
    }
}

void paintTexts (juce::Graphics& g, juce::Rectangle<float> room, const Placement& placement)
{
    drawFittedLabel (g, placement.headline, room.removeFromTop (22.0f).toNearestInt(), boldFont (15.0f),
                     colour (Role::text), 0.8f);
    drawFittedLabel (g, "Beat on the sidechain adds level and masking", room.removeFromTop (18.0f).toNearestInt(),
                     regularFont (10.5f), colour (Role::dimText).brighter (0.15f), 0.8f);
    // The triangle isn't ASCII, so the literal has to be decoded as UTF-8. The line takes whatever
    // room the two above have left.
    drawLabel (g, juce::String::fromUTF8 ("▶  Press play"), room, boldFont (11.5f),
               colour (Role::highlight).brighter (0.3f), juce::Justification::bottomRight);
}
} // namespace

void StartHint::setRaw (bool isRawMode)
{
    // Repeated calls with the same mode cost no repaint.
    if (assignIfChanged (raw, isRawMode))
        repaint();
}

void StartHint::paint (juce::Graphics& g)
{
    constexpr float widestCard = 460.0f, cardHeight = 150.0f, radius = 12.0f;
    const auto area = getLocalBounds().toFloat().reduced (20.0f, 0.0f);
    // The card shrinks with a narrow component but keeps its height: 400 wide leaves 360 after the
    // side margins, and the card takes it all.
    const auto card = area.withSizeKeepingCentre (std::min (widestCard, area.getWidth()), cardHeight);
    const auto& placement = raw ? rawPlacement : processedPlacement;

    // Translucent, so the display beneath shows through around the card.
    g.fillAll (colour (Role::background).withAlpha (0.6f));
    shapes::fillRounded (g, card, radius, colour (Role::well).withAlpha (0.94f));
    shapes::outlineInside (g, card, radius, colour (Role::outline));

    auto room = card.reduced (22.0f, 18.0f);
    paintChain (g, room.removeFromTop (34.0f), placement);
    // Of the 114 inside the card, the chain takes 34 and the space below it 16. The two lines of
    // text use 40 of the other 64, which leaves 24 for the last.
    paintTexts (g, room.withTrimmedTop (16.0f), placement);
}
