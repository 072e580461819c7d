/*
 * Checks in each palette that text stands out from the surfaces it is drawn on and that colours
 * with different meanings are far enough apart. Painted surfaces are rendered and sampled, so the
 * measured colour is the one on screen. The active palette is shared by the whole program, so the
 * fixture selects one for each test and restores the first afterwards.
 */
#include "ui/look/Palette.h"
#include "support/Pictures.h"
#include "ui/look/SoftTouch.h"

#include <gtest/gtest.h>

namespace
{
/** As WCAG 2 defines it. */
double luminance (juce::Colour c)
{
    const auto linear = [] (double v) { return v <= 0.04045 ? v / 12.92 : std::pow ((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear (c.getFloatRed()) + 0.7152 * linear (c.getFloatGreen()) + 0.0722 * linear (c.getFloatBlue());
}

// The lighter colour must come first: white on black gives 1.05 / 0.05 = 21, while the reverse
// gives about 0.05 and would fail every limit here.
double contrast (juce::Colour light, juce::Colour dark)
{
    return (luminance (light) + 0.05) / (luminance (dark) + 0.05);
}

// Straight-line distance between the 8-bit channels, from 0 for equal colours to about 442 between
// black and white.
double distance (juce::Colour a, juce::Colour b)
{
    return std::hypot (a.getRed() - b.getRed(), a.getGreen() - b.getGreen(), a.getBlue() - b.getBlue());
}

/** The flat surfaces, and the middle of each painted face at its brightest. */
std::map<std::string, juce::Colour> surfacesThatCarryText()
{
    const juce::Rectangle<float> area (80.0f, 30.0f);
    const auto middleOf = [] (const std::function<void (juce::Graphics&)>& painter)
    { return test::render (80, 30, 1.0f, painter).getPixelAt (40, 15); };

    return {
        { "background", colour (Role::background) },
        { "surface", colour (Role::surface) },
        { "lit surface", colour (Role::surfaceLit) },
        { "well", colour (Role::well) },
        { "card", middleOf ([&] (auto& g) { softtouch::paintCard (g, area, 6.0f); }) },
        { "key", middleOf ([&] (auto& g) { softtouch::paintKey (g, area, 6.0f, true); }) },
        { "button", middleOf ([&] (auto& g) { softtouch::paintButton (g, area, 6.0f); }) },
        { "header key", middleOf ([&] (auto& g) { softtouch::paintHeaderKey (g, area, 6.0f, true, true); }) },
    };
}

struct EveryPalette : testing::TestWithParam<int>
{
    EveryPalette() { setActivePalette (GetParam()); }
    ~EveryPalette() override { setActivePalette (0); }
};

TEST_P (EveryPalette, TextIsReadableOnEverySurface)
{
    for (const auto& [name, surface] : surfacesThatCarryText())
        for (const auto ink : { Role::text, Role::dimText })
            EXPECT_GE (contrast (colour (ink), surface), 4.5) << name;

    // These inks are held to the same limit on the plain surface alone, not on each painted face.
    for (const auto ink : { Role::good, Role::alert, Role::accent, Role::highlight })
        EXPECT_GE (contrast (colour (ink), colour (Role::surface)), 4.5) << static_cast<int> (ink);
}

TEST_P (EveryPalette, ColoursThatMeanDifferentThingsLookDifferent)
{
    for (const auto role : { Role::accent, Role::good, Role::highlight, Role::accentLight, Role::secondAccent })
    {
        EXPECT_GT (distance (colour (role), colour (Role::alert)), 120.0) << static_cast<int> (role);
        EXPECT_GT (distance (colour (role), overlayGold), 120.0) << static_cast<int> (role);
    }

    EXPECT_GT (distance (colour (Role::accentLight), colour (Role::lightGrey)), 60.0) << "a tail against its phrase";
    EXPECT_GT (distance (colour (Role::good), colour (Role::text)), 60.0) << "a good score against a middling one";
}

// The palette's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P (Palettes, EveryPalette, testing::Range (0, paletteCount),
                          [] (const auto& run) { return palettes[static_cast<size_t> (run.param)].name; });

TEST (Palettes, AnIndexOutOfRangePicksTheNearest)
{
    setActivePalette (7);
    EXPECT_EQ (colour (Role::accent), palettes.back()[Role::accent]);
    // This also leaves the first palette active, as other tests expect.
    setActivePalette (-1);
    EXPECT_EQ (colour (Role::accent), palettes.front()[Role::accent]);
}
} // namespace
