/*
 * Exercises the promotion card and the small film on it. Clicks are judged by the links they would
 * open, appearance by colours in rendered pictures, and the film by which area repaints while
 * messages run. The picture is also tested without its card, on a clock passed in by hand, so that
 * single frames can be compared.
 */
#include "ui/displays/promotion/UpsellLink.h"
#include "support/OpenedLinks.h"
#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/look/Links.h"
#include "ui/look/Palette.h"

#include <gtest/gtest.h>

namespace
{
const UpsellLink::Promo lumbra { "Matches your tone to the hits in one move.", "Lumbra", links::go ("tone") };

struct PromotionCard : testing::Test
{
    PromotionCard() { card.setSize (876, 46); }

    UpsellLink card;
    test::Window window { card };
};

TEST_F (PromotionCard, AClickOpensItsLinkAndADragDoesNot)
{
    // This promo has no page, so the click on it must open nothing. The single link expected at
    // the end comes from the last click.
    card.setPromo ({ "No page yet", "Lumbra", links::go ({}) });
    window.click (card);

    card.setPromo (lumbra);
    window.drag ({ 100, 20 }, { 140, 20 });
    window.click (card);

    EXPECT_EQ (test::takeOpenedLinks(), std::vector<std::string> { AURALYX_WEB_SITE "/go/tone" });
}

TEST_F (PromotionCard, IsInvisibleWithoutAProductAndGlowsInTheProductsColourWhenLit)
{
    // A tolerance of 0 means that each pixel must be exactly the background colour.
    EXPECT_EQ (test::findPixels (test::render (card), colour (Role::background), 0).count, 876 * 46);

    // Looks only at the right-hand 176 pixels of the card.
    const auto keyPixels = [this] (juce::Colour ink) {
        return test::findPixels (test::render (card), { 700, 0, 176, 46 }, ink).count;
    };

    for (const auto& [name, accent] : { std::pair ("Lumbra", juce::Colour (0xff6fe8ca)),
                                        { "Halvenn", juce::Colour (0xff5bc4d4) },
                                        { "Stovik", juce::Colour (0xffffa24c) },
                                        { "qorv.next", colour (Role::highlight) } })
    {
        // Unlit first: the accent must be absent there, or the count for the lit card would prove
        // nothing. The last name in the list is expected to glow in the palette's highlight.
        card.setPromo ({ lumbra.line, name, {}, false });
        EXPECT_EQ (keyPixels (accent), 0) << name;

        card.setPromo ({ lumbra.line, name, {}, true });
        EXPECT_GT (keyPixels (accent), 30) << name;
        test::savePicture (test::render (card, 2.0f), juce::String ("promotion-") + name);
    }

    window.takeRepaintedArea();
    // An equal promo, passed as a separate copy, must not cause a repaint.
    card.setPromo (UpsellLink::Promo (card.getPromo()));
    EXPECT_TRUE (window.takeRepaintedArea().isEmpty());
}

TEST_F (PromotionCard, PlaysItsFilmUnderThePointerAndRepaintsOnlyThePicture)
{
    std::vector<bool> hovers;
    card.onHover = [&] (bool on) { hovers.push_back (on); };
    card.setPromo (lumbra);
    const auto idle = test::render (card);

    window.moveTo ({ 400, 20 });
    // Discards the repaint caused by the hover itself, leaving the film's frames.
    window.takeRepaintedArea();

    juce::Rectangle<int> repainted;
    // The film advances while messages run, so the test waits for a repaint. Each area taken is
    // added to the union, which is then compared with the picture's rectangle.
    ASSERT_TRUE (test::runMessagesUntil (
        [&] { return ! (repainted = repainted.getUnion (window.takeRepaintedArea())).isEmpty(); }));
    EXPECT_EQ (repainted.toString(), "9 4 96 38");

    window.leave();
    EXPECT_EQ (test::findDifferences (idle, test::render (card)).count, 0);
    EXPECT_EQ (hovers, (std::vector { true, false }));
}

TEST (ProductPicture, TheFilmLoopsAfterEightyFramesAndStopsForAnotherProduct)
{
    ProductPicture picture;
    picture.setProduct ("Stovik");
    picture.play (1000.0);

    // Takes the time since play() began. The calls within one comparison may run in either order,
    // so a frame must depend on its time alone.
    const auto frameAt = [&picture] (double ms)
    {
        picture.advance (1000.0 + ms);
        return test::render (104, 40, 1.0f, [&] (auto& g) { picture.paint (g, { 104, 40 }); });
    };

    EXPECT_GT (test::findDifferences (frameAt (0.0), frameAt (1000.0), 8).count, 20);
    // 2670 ms is just past one round of eighty frames, about 33 ms each, so the first frame must
    // be back.
    EXPECT_EQ (test::findDifferences (frameAt (0.0), frameAt (2670.0)).count, 0);

    // A product without a film stops the one that is running, and play() cannot start it again.
    picture.setProduct ("Unreleased");
    EXPECT_FALSE (picture.isPlaying());
    picture.play (5000.0);
    EXPECT_FALSE (picture.isPlaying());
}
} // namespace
