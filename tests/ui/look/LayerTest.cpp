/*
 * Checks a layer that keeps a drawing as an image: when it has to be drawn again, and whether
 * copying it back gives the same pixels as painting directly. The layer remembers the inputs of
 * the last call, so the order of calls in the first test matters. The last tests cover the helpers
 * that combine values into a version and detect changed values.
 */
#include "ui/look/Layer.h"
#include "support/Pictures.h"
#include "ui/look/Palette.h"

#include <gtest/gtest.h>

namespace
{
const juce::Rectangle<float> area (200.0f, 100.0f);

struct CachedLayer : testing::Test
{
    CachedLayer()
    {
        window.setSize (400, 300);
        window.addAndMakeVisible (owner);
        owner.setSize (200, 100);
    }

    void moveOwner (float x, float y) { owner.setTransform (juce::AffineTransform::translation (x, y)); }

    juce::Component window, owner;
    lane::Layer layer;
};

TEST_F (CachedLayer, IsRedrawnExactlyWhenAnInputChanges)
{
    EXPECT_TRUE (layer.ensure (owner, area, 1.0f, 1, [] (auto& g) { g.fillAll (white()); }));
    const auto first = layer.image;

    // At scale 1 a move by (3, 7) is a whole number of pixels, so the old image still fits the
    // pixel grid and is kept.
    moveOwner (3.0f, 7.0f);
    EXPECT_FALSE (layer.needsDrawing (owner, area, 1.0f, 1)) << "whole pixels";
    EXPECT_EQ (layer.image.getPixelAt (5, 5), white());

    // A new version asks for a redraw and also clears the image, keeping its memory. Whoever gets
    // true here must therefore draw, or the layer stays empty.
    EXPECT_TRUE (layer.needsDrawing (owner, area, 1.0f, 2));
    EXPECT_TRUE (layer.image == first) << "the pixels are reused";
    EXPECT_TRUE (layer.image.getPixelAt (5, 5).isTransparent());

    EXPECT_TRUE (layer.needsDrawing (owner, area.translated (1.0f, 0.0f), 1.0f, 2));

    moveOwner (0.0f, 0.0f);
    // At scale 1.25 the area of 200 x 100 needs 250 x 125 pixels.
    EXPECT_TRUE (layer.needsDrawing (owner, area, 1.25f, 2));
    EXPECT_EQ (layer.image.getBounds().toString(), "0 0 250 125");

    // A move by 2 is 2.5 pixels at scale 1.25. The area now starts in the middle of a pixel, so
    // the image needs one more column and row.
    moveOwner (2.0f, 2.0f);
    EXPECT_TRUE (layer.needsDrawing (owner, area, 1.25f, 2)) << "half a pixel";
    EXPECT_EQ (layer.image.getBounds().toString(), "0 0 251 126");

    layer.release();
    EXPECT_TRUE (layer.needsDrawing (owner, area, 1.25f, 2));

    // An empty area still gives an image of one pixel, never one without any size.
    EXPECT_TRUE (layer.needsDrawing (owner, {}, 1.0f, 2));
    EXPECT_EQ (layer.image.getBounds().toString(), "0 0 1 1");
}

// Paints the same shapes either directly or through a layer, so that the two results can be
// compared.
struct Drawing : juce::Component
{
    static void paintShapes (juce::Graphics& g)
    {
        g.setColour (white());
        g.drawEllipse (20.3f, 15.0f, 50.0f, 30.0f, 1.0f);
        g.fillRect (10.0f, 50.0f, 60.0f, 1.0f);
    }

    void paint (juce::Graphics& g) override
    {
        if (! cached)
            return paintShapes (g);

        // The area starts at fractions of a pixel, which would blur the copy if the layer ignored
        // them.
        layer.ensure (*this, { 4.5f, 3.25f, 80.0f, 60.0f }, lane::pixelScale (g), 0, paintShapes);
        g.setColour (black (0.1f)); // what was drawn before must not make the layer fade
        layer.draw (g);
    }

    bool cached = false;
    lane::Layer layer;
};

TEST (Layer, DrawsBackWithoutBlurAtAnyScaleAndZoom)
{
    for (const auto scale : { 1.0f, 1.25f, 2.0f })
    {
        for (const auto zoom : { 1.0f, 1.15f })
        {
            juce::Component window;
            Drawing drawing;
            window.setSize (160, 120);
            window.addAndMakeVisible (drawing);
            drawing.setBounds (13, 7, 90, 70);
            drawing.setTransform (juce::AffineTransform::scale (zoom));

            // Must be rendered before cached is set. Scale and zoom multiply: 1.25 with 1.15 gives
            // 1.4375 pixels per unit.
            const auto direct = test::render (window, scale);
            drawing.cached = true;

            // Two blank pictures would also be equal, so this makes sure that the shapes are
            // there.
            EXPECT_GT (test::findPixels (direct, white(), 140).count, 100);
            EXPECT_EQ (test::findDifferences (direct, test::render (window, scale), 4).count, 0)
                << "scale " << scale << ", zoom " << zoom;
        }
    }
}

TEST (Layer, CopiesWhatWasDrawnExactlyAsTheWholeImageWould)
{
    // Specks in the corners and on the edges of its columns, a faint line, text, and a clear hole in a filled area.
    const auto paintSparsely = [] (juce::Graphics& g)
    {
        g.setColour (white());
        g.fillRect (0.0f, 0.0f, 1.0f, 1.0f);
        g.fillRect (99.0f, 69.0f, 1.0f, 1.0f);
        g.fillRect (31.5f, 20.0f, 1.0f, 3.0f);
        // An alpha of 0.004 is about one step of 255, the faintest mark that an 8-bit image can
        // hold.
        g.setColour (white (0.004f));
        g.drawLine (5.0f, 60.0f, 95.0f, 40.0f);
        g.setColour (colour (Role::accent).withAlpha (0.5f));
        g.drawText ("-20 LUFS", juce::Rectangle (40.0f, 5.0f, 60.0f, 12.0f), juce::Justification::left);
        g.fillRect (10.0f, 30.0f, 50.0f, 20.0f);
        g.excludeClipRegion ({ 20, 35, 10, 5 });
    };

    for (const auto scale : { 1.0f, 1.25f, 2.0f })
    {
        for (const auto opacity : { 1.0f, 0.6f })
        {
            juce::Component owner;
            owner.setSize (120, 90);
            lane::Layer layer;
            const juce::Rectangle<float> drawn (7.25f, 3.5f, 100.0f, 70.0f);
            layer.ensure (owner, drawn, scale, 0, paintSparsely);

            const auto onBackground = [&] (const std::function<void (juce::Graphics&)>& copy)
            {
                return test::render (120, 90, scale,
                                     [&] (juce::Graphics& g)
                                     {
                                         g.setGradientFill (juce::ColourGradient::horizontal (
                                             juce::Colours::darkred, 0.0f, juce::Colours::teal, 120.0f));
                                         g.fillAll();
                                         g.excludeClipRegion ({ 50, 0, 20, 40 }); // a clip as a card leaves
                                         copy (g);
                                     });
            };

            // The reference copy. The image is in physical pixels, so it is shrunk by the scale,
            // and the offset is divided by it too: at scale 2 an offset of 1 pixel is half a unit.
            const auto wholeImage = onBackground (
                [&] (juce::Graphics& g)
                {
                    g.setOpacity (opacity);
                    g.drawImageTransformed (layer.image, juce::AffineTransform::scale (1.0f / scale)
                                                             .translated (drawn.getX() - layer.offsetX / scale,
                                                                          drawn.getY() - layer.offsetY / scale));
                });

            EXPECT_EQ (
                test::findDifferences (onBackground ([&] (auto& g) { layer.draw (g, opacity); }), wholeImage).count, 0)
                << "scale " << scale << ", opacity " << opacity;
        }
    }
}

TEST (ContentVersion, DependsOnEveryValueAndOnTheirOrder)
{
    // The first term is the bit pattern of the double 1.0: values are hashed as doubles, which is
    // why 1 and true, or 2.5f and 2.5, give the same result below.
    EXPECT_EQ (lane::hashCombine (0, 1), 0x3ff0000000000000u + 0x9e3779b97f4a7c15u);
    EXPECT_EQ (lane::hashCombine (0, 1, 2.5f), lane::hashCombine (lane::hashCombine (0, true), 2.5));
    EXPECT_NE (lane::hashCombine (0, 1, 2), lane::hashCombine (0, 2, 1));
}

// NaN is not equal to itself, so a plain comparison would report a change every time a NaN is
// assigned again. A difference of one rounding step counts as no change.
TEST (AssignIfChanged, IgnoresRoundingErrorAndARepeatedNaN)
{
    auto held = 1.0f;
    EXPECT_FALSE (assignIfChanged (held, std::nextafter (1.0f, 2.0f)));
    EXPECT_TRUE (assignIfChanged (held, 1.001f));
    EXPECT_TRUE (assignIfChanged (held, std::nanf ("")));
    EXPECT_FALSE (assignIfChanged (held, std::nanf ("")));
    EXPECT_TRUE (assignIfChanged (held, 0.0f));
}
} // namespace
