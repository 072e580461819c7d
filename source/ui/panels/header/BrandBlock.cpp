/*
 * Lays out a two-part word as glyph outlines once, in the constructor, and paints it above a
 * tagline, with a logo to the left unless compact. preferredWidth() estimates the width for either
 * form, while logoBox() works from the actual height. Painting, the hand cursor and the click
 * share logoZoneWidth(), so the divider marks where the link ends.
 */
#include "ui/panels/header/BrandBlock.h"

#include "ui/look/Change.h"
#include "ui/look/Links.h"
#include "ui/look/Palette.h"
#include "ui/look/Pointer.h"
#include "ui/look/Text.h"

#include <BinaryData.h>

namespace
{
constexpr int margin = 14, logoInset = 10;
constexpr float logoAspect = 3.758794f;

juce::Font taglineFont()
{
    return regularFont (9.5f);
}

juce::Path outlineOf (const juce::String& text, const juce::Font& font, float x = 0.0f)
{
    juce::GlyphArrangement glyphs;
    // The baseline is at y = 0, so letters standing on it have negative y.
    glyphs.addLineOfText (font, text, x, 0.0f);

    juce::Path outline;
    glyphs.createPath (outline);
    return outline;
}

float inkHeight (const juce::String& text, const juce::Font& font)
{
    // Measures the drawn shape, not the font's nominal height, which includes space around the
    // letters.
    return outlineOf (text, font).getBounds().getHeight();
}
} // namespace

BrandBlock::BrandBlock (const juce::String& word, juce::String taglineText, juce::String linkAddress)
    : wordLayout (layOutWord (word)),
      tagline (std::move (taglineText)),
      link (std::move (linkAddress)),
      logo (juce::Drawable::createFromImageData (BinaryData::qorvAudioLockup_svg, BinaryData::qorvAudioLockup_svgSize))
{
}

BrandBlock::WordLayout BrandBlock::layOutWord (const juce::String& word)
{
    // The second part's capitals are sized from the first part's small letters, whatever the two faces' metrics.
    constexpr float height = 18.0f, capitalsOverSmallLetters = 1.268f, gapOverCapitals = 0.093f;
    const auto firstFont = CustomLookAndFeel::getBrandFont (height);
    // At least 1, because the next line divides by it and a face without an outline for the letter
    // would give 0.
    const auto capitals = std::max (1.0f, inkHeight ("E", CustomLookAndFeel::getBrandWordFont (height)));
    // Ink grows in proportion to font height. If the small x is 9 high and the capital 14, the
    // second height is 18 * 1.268 * 9 / 14 = 14.67, and its capitals come out at 1.268 * 9 = 11.4.
    const auto secondHeight = height * capitalsOverSmallLetters * inkHeight ("x", firstFont) / capitals;
    const auto secondFont = CustomLookAndFeel::getBrandWordFont (secondHeight).withExtraKerningFactor (-0.017f);

    // The dot stays with the first part: "ab.cd" splits at 3 into "ab." and "cd". Without a dot
    // indexOfChar() gives -1, the split is 0 and the whole word becomes the second part.
    const auto split = word.indexOfChar ('.') + 1;
    const auto first = outlineOf (word.substring (0, split), firstFont);
    const auto second = word.substring (split);
    const auto secondX =
        split == 0 ? 0.0f : first.getBounds().getRight() + gapOverCapitals * inkHeight ("E", secondFont);

    return { first, outlineOf (second, secondFont, secondX), secondX + textWidth (secondFont, second) };
}

void BrandBlock::setCompact (bool shouldBeCompact)
{
    if (assignIfChanged (compact, shouldBeCompact))
        repaint();
}

int BrandBlock::preferredWidth (bool whenCompact) const
{
    constexpr float logoHeightInHeader = 32.0f, spareWidth = 12.0f;
    // The logo's width follows from a height of 32, which is what logoBox() gets in a block 52
    // high: 32 * 3.758794 + 28 = 148.3. A text 100 wide adds 128 and the spare 12, 288 in all, or
    // 140 when compact.
    const auto logoAllowance = whenCompact ? 0.0f : logoHeightInHeader * logoAspect + 2 * margin;
    const auto textAllowance = std::max (textWidth (taglineFont(), tagline), wordLayout.width) + 2 * margin;

    return juce::roundToInt (logoAllowance + textAllowance + spareWidth);
}

juce::Rectangle<float> BrandBlock::logoBox() const
{
    const auto box = getLocalBounds().reduced (margin, logoInset).toFloat();
    return box.withWidth (box.getHeight() * logoAspect);
}

int BrandBlock::logoZoneWidth() const
{
    return juce::roundToInt (logoBox().getRight()) + margin;
}

bool BrandBlock::isOverLink (juce::Point<int> point) const
{
    // Only x is tested, so the full height of the strip up to the divider is the link, margins
    // included.
    return ! compact && point.x < logoZoneWidth();
}

void BrandBlock::mouseMove (const juce::MouseEvent& event)
{
    pointer::showHand (*this, isOverLink (event.getPosition()));
}

void BrandBlock::mouseUp (const juce::MouseEvent& event)
{
    if (pointer::isClick (event) && isOverLink (event.getPosition()))
        links::open (link);
}

void BrandBlock::paint (juce::Graphics& g)
{
    if (! compact)
    {
        // If the image couldn't be read, its space, the divider and the link remain.
        if (logo != nullptr)
            logo->drawWithin (g, logoBox(), juce::RectanglePlacement::xLeft | juce::RectanglePlacement::yMid, 1.0f);

        paintDivider (g, logoZoneWidth());
    }

    // Two margins after the logo, as the divider stands one margin after it.
    paintWordAndTagline (g, compact ? margin : logoBox().getRight() + 2 * margin);
    paintDivider (g, getWidth() - 1);
}

void BrandBlock::paintDivider (juce::Graphics& g, int x) const
{
    g.setColour (colour (Role::outline));
    g.fillRect (getLocalBounds().reduced (0, margin).withX (x).withWidth (1));
}

void BrandBlock::paintWordAndTagline (juce::Graphics& g, float left) const
{
    constexpr float lineGap = 5.0f;
    const auto room = getLocalBounds().withTrimmedRight (margin).toFloat().withLeft (left);
    // Both parts are measured and moved together, which keeps them on one baseline.
    const auto ink = wordLayout.firstPart.getBounds().getUnion (wordLayout.secondPart.getBounds());
    const auto taglineHeight = taglineFont().getHeight();
    const auto top = room.getCentreY() - (ink.getHeight() + lineGap + taglineHeight) / 2.0f;
    // Moves the ink's top, a negative y, to the line's top. With the centre at 26, ink 14 and
    // tagline 10, the top is 26 - 29 / 2 = 11.5 and the baseline 25.5.
    const auto placement = juce::AffineTransform::translation (left, top - ink.getY());

    g.setColour (juce::Colour (225, 225, 224));
    g.fillPath (wordLayout.firstPart, placement);

    // The gradient needs the placed bounds, because the transform given to fillPath() moves the
    // path but not the fill.
    const auto secondInk = wordLayout.secondPart.getBoundsTransformed (placement);
    const auto tint = colour (Role::brandWord);
    g.setGradientFill ({ tint.interpolatedWith (black(), 0.2f), secondInk.getBottomLeft(),
                         tint.interpolatedWith (white(), 0.25f), secondInk.getTopRight(), false });
    g.fillPath (wordLayout.secondPart, placement);

    drawLabel (g, tagline, room.withY (top + ink.getHeight() + lineGap).withHeight (taglineHeight), taglineFont(),
               colour (Role::dimText));
}
