/*
 * Checks the fonts, the measuring of text and the tip drawn beside a point. The typefaces live in
 * one shared object that exists while someone holds a pointer to it, so a test either makes a
 * look-and-feel or holds such a pointer itself. Drawing is checked by rendering into a picture and
 * counting pixels of a colour, and placement by comparing rectangles.
 */
#include "ui/look/Text.h"
#include "support/Pictures.h"
#include "ui/look/Palette.h"
#include "ui/look/Tip.h"
#include "ui/look/VazarTypefaces.h"

#include <gtest/gtest.h>

namespace
{
TEST (Fonts, AreTheEmbeddedFacesAndOnlyTheInterfaceFontHasAFloor)
{
    const auto describe = [] (const juce::Font& font)
    { return font.getTypefaceName() + " " + font.getTypefaceStyle() + " " + juce::String (font.getHeight()); };

    // The interface font asked for at 8 comes back at 10, while the brand font below keeps its 8.
    EXPECT_EQ (describe (CustomLookAndFeel::getPluginFont (8.0f, false)), "Space Grotesk Regular 10");
    EXPECT_EQ (describe (CustomLookAndFeel::getPluginFont (12.0f, true)), "Space Grotesk Bold 12");
    EXPECT_EQ (describe (CustomLookAndFeel::getBrandFont (8.0f)), "Syne Bold 8");
    EXPECT_EQ (describe (CustomLookAndFeel::getBrandWordFont (18.0f)), "Syne ExtraBold 18");
}

TEST (Fonts, FallBackWhenAFaceIsMissing)
{
    // Holding the shared object keeps the changes below in force for this test. It goes with its
    // last holder, so the missing faces don't reach the tests that follow.
    const juce::SharedResourcePointer<VazarTypefaces> faces;

    // The faces are removed one at a time to walk down the chain: first the word font falls back
    // to the brand font, then to some bold font.
    faces->brandWord = nullptr;
    EXPECT_EQ (CustomLookAndFeel::getBrandWordFont (18.0f), CustomLookAndFeel::getBrandFont (18.0f));

    faces->brand = nullptr;
    EXPECT_TRUE (CustomLookAndFeel::getBrandWordFont (18.0f).isBold());
    // A width above 30 shows that the last fallback really has glyphs for the name.
    EXPECT_GT (textWidth (CustomLookAndFeel::getBrandWordFont (18.0f), "Auralyx"), 30.0f);
}

TEST (Fonts, LiveAsLongAsAWindowAndNoLonger)
{
    // Looks the object up without creating it; an ordinary SharedResourcePointer would bring it to
    // life and spoil the check at the end.
    const auto shared = [] { return juce::SharedResourcePointer<VazarTypefaces>::getSharedObjectWithoutCreating(); };

    {
        // Two owners at once must share one set of faces, and the set must go when both have left
        // this scope.
        const CustomLookAndFeel first, second;
        ASSERT_TRUE (shared().has_value());
        EXPECT_EQ (CustomLookAndFeel::getPluginFont (12.0f, false).getTypefacePtr(), (*shared())->regular);
    }

    EXPECT_FALSE (shared().has_value());
}

TEST (Fonts, DrawEverySymbolThatTheWindowUses)
{
    for (const auto bold : { false, true })
    {
        const auto pictureOf = [bold] (const juce::String& text)
        {
            return test::render (
                40, 40, 1.0f,
                [&] (auto& g) {
                    drawLabel (g, text, { 40, 40 }, CustomLookAndFeel::getPluginFont (30, bold), white());
                });
        };

        // This code point is for private use, so the picture shows what the font draws for a
        // character it lacks.
        const auto missingGlyph = pictureOf (juce::String::charToString (0x10fffd));

        for (const auto* symbol : { "→", "▶", "◆", "σ", "·" })
        {
            const auto picture = pictureOf (juce::String::fromUTF8 (symbol));
            // Ink alone is not enough, since a placeholder box would also leave white pixels; the
            // symbol must differ from that placeholder too.
            EXPECT_GT (test::findPixels (picture, white(), 60).count, 3) << symbol;
            EXPECT_GT (test::findDifferences (picture, missingGlyph).count, 0) << symbol;
        }
    }
}

TEST (TextWidth, IsRememberedForEachFontApart)
{
    // No look-and-feel exists in this test, so this pointer keeps the typefaces alive while the
    // fonts are used.
    const juce::SharedResourcePointer<VazarTypefaces> typefaces;
    const auto measured = [] (const juce::Font& font, const juce::String& text)
    { return juce::GlyphArrangement::getStringWidth (font, text); };

    const auto regular = regularFont (11.0f);
    // The other fonts differ from the first in weight, height, kerning, horizontal scale or
    // typeface. A memory that ignored one of these would hand back another font's width for the
    // same text.
    const std::vector<juce::Font> fonts { regular,
                                          boldFont (11.0f),
                                          regularFont (12.0f),
                                          regular.withExtraKerningFactor (0.1f),
                                          regular.withHorizontalScale (0.8f),
                                          CustomLookAndFeel::getBrandFont (11.0f) };

    // Asked twice: the second answer comes from what the first remembered.
    for (int round = 0; round < 2; ++round)
        for (const auto& font : fonts)
            EXPECT_FLOAT_EQ (textWidth (font, "-20 LUFS"), measured (font, "-20 LUFS")) << font.toString();

    // The same font with a second text shows that the text is part of what is remembered.
    EXPECT_FLOAT_EQ (textWidth (regular, "hit range"), measured (regular, "hit range"));
    EXPECT_EQ (textWidth (regular, ""), 0.0f);
}

TEST (Tip, SitsAboveRightAndFlipsOrShrinksToStayInside)
{
    const lane::Tip tip { "+2.5 dB", "2.3 s ago" };
    const juce::Rectangle<float> bounds (10.0f, 20.0f, 400.0f, 300.0f);

    const auto roomy = lane::tipArea ({ 100, 200 }, tip, bounds);
    // The tip's lower left corner lies 16 to the right of the point and 10 above it: 100 + 16 and
    // 200 - 10.
    EXPECT_EQ (roomy.getBottomLeft().toString(), "116, 190");
    EXPECT_EQ (roomy.getHeight(), 44.0f);
    // Without the second line the tip is 15 lower.
    EXPECT_EQ (lane::tipArea ({ 100, 200 }, { "title only" }, bounds).getHeight(), 29.0f);

    // Near the top right corner both directions flip: the right edge is 16 left of the point (400
    // - 16) and the top is 18 below it (30 + 18).
    const auto cornered = lane::tipArea ({ 400, 30 }, tip, bounds);
    EXPECT_FLOAT_EQ (cornered.getRight(), 384.0f);
    EXPECT_EQ (cornered.getY(), 48.0f);

    // The bounds now run from x = 10 to 50. The tip keeps 4 free on either side, so it starts at
    // 14 and is 40 - 8 = 32 wide.
    const auto squeezed = lane::tipArea ({ 30, 200 }, tip, bounds.withWidth (40.0f));
    EXPECT_EQ (squeezed.getX(), 14.0f);
    EXPECT_EQ (squeezed.getWidth(), 32.0f);
}

TEST (Tip, IsRedForAnAlertAndAbsentWithoutATitle)
{
    const auto pictureOf = [] (const lane::Tip& tip) {
        return test::render (200, 100, 2.0f, [&] (auto& g) { lane::drawTip (g, { 20, 80 }, tip, { 200, 100 }); });
    };

    EXPECT_GT (test::findPixels (pictureOf ({ "Clipped", "here", true }), colour (Role::alert)).count, 20);
    EXPECT_EQ (test::findPixels (pictureOf ({ "Clipped", "here", false }), colour (Role::alert)).count, 0);
    // The picture is 200 by 100 at twice the scale, so this count means that not one pixel was
    // drawn on.
    EXPECT_EQ (test::findPixels (pictureOf ({ "", "here" }), colour (Role::background), 0).count, 400 * 200);
}

TEST (Tip, Numbers)
{
    // Zero takes no sign, whereas positive numbers get a plus.
    EXPECT_EQ (lane::signedNumber (0.0, 1), "0.0");
    EXPECT_EQ (lane::signedNumber (3.4, 0), "+3");
    EXPECT_EQ (lane::signedDb (-2.5, 1), "-2.5 dB");
    EXPECT_EQ (lane::agoText (0.149), "now");
    EXPECT_EQ (lane::agoText (12.0), "12.0 s ago");
}
} // namespace
