/*
 * Tests the verdict block and its gauge, then paints all parts of the bottom panel under harsh
 * conditions. crestAdvice() and withArtist() build the advice that the tests share, and
 * gaugePixels() draws a gauge by itself to find one colour in it. The block's tests check row
 * positions, the callback for moved rows, and that only visible changes repaint.
 */
#include "ui/displays/verdict/VerdictBlock.h"
#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/displays/promotion/UpsellLink.h"
#include "ui/displays/score/ScoreDial.h"
#include "ui/displays/tabbar/TabBar.h"
#include "ui/displays/verdict/Gauge.h"
#include "ui/look/Palette.h"

#include <gtest/gtest.h>

namespace
{
using State = TabAdvice::State;

// The scale runs from 5 to 25 dB with the hits between 10 and 15. Only the state and the value
// vary, so a marker's position follows from the value alone.
TabAdvice crestAdvice (State state, float value)
{
    TabAdvice advice;
    advice.state = state;
    advice.subhead = "Peakier than the hits";
    advice.headline = "Your peaks jump out of the vocal";
    advice.action = "Compress 3 dB more";
    advice.gaugeLabel = "peaks over the body";
    advice.valueText = juce::String (value, 1) + " dB";
    advice.hasGauge = true;
    advice.gaugeMin = 5.0f;
    advice.gaugeMax = 25.0f;
    advice.bandLo = 10.0f;
    advice.bandHi = 15.0f;
    advice.marker = 12.0f;
    advice.value = value;
    return advice;
}

// Works on its own copy, so the caller's advice stays without an artist and can be used again for
// comparison.
TabAdvice withArtist (TabAdvice advice, float value)
{
    advice.hasArtistMarker = true;
    advice.artistMarker = value;
    advice.artistName = "Ada Vale";
    return advice;
}

/** The scale runs from x = 29 to 229, ten pixels to the dB; the track from y = 21 to 31. */
test::Pixels gaugePixels (const TabAdvice& advice, juce::Colour ink)
{
    const juce::Component owner;
    // A fresh layer for each call, so nothing drawn for an earlier advice can show up in this
    // picture.
    lane::Layer layer;
    const auto picture = test::render (260, 60, 1.0f,
                                       [&] (auto& g) {
                                           Gauge (advice, { 20, 14, 218, 32 }).paint (g, owner, layer);
                                       });
    return test::findPixels (picture, ink, 40);
}

TEST (Gauge, TheMarkerStandsAtTheValueAndPointsOutwardBeyondTheScale)
{
    const auto alert = colour (Role::alert), marker = colour (Role::marker);

    // 12 dB is 7 dB above the start of the scale: 29 + 70 = 99. Likewise 20 dB gives 29 + 150 =
    // 179.
    EXPECT_NEAR (gaugePixels (crestAdvice (State::WithTheHits, 12.0f), marker).centre.x, 99.0f, 0.6f);
    EXPECT_NEAR (gaugePixels (crestAdvice (State::Fix, 20.0f), alert).centre.x, 179.0f, 0.6f);
    EXPECT_EQ (gaugePixels (crestAdvice (State::Listening, 20.0f), marker).count, 0);

    EXPECT_NEAR (gaugePixels (crestAdvice (State::Fix, 25.0f), alert).bounds.getRight(), 230, 1);
    // Values far off the scale stop at its ends and point outward: the marker reaches 12 pixels
    // past 229 on the right and 12 before 29 on the left.
    EXPECT_NEAR (gaugePixels (crestAdvice (State::Fix, 90.0f), alert).bounds.getRight(), 241, 1);
    EXPECT_NEAR (gaugePixels (crestAdvice (State::Fix, -90.0f), alert).bounds.getX(), 17, 1);
}

TEST (Gauge, TheArtistsNameMovesAboveTheTrackToClearTheHitsCaption)
{
    // The artist at 25 dB is far from the hits, so the name fits below the track, which ends at y
    // = 31. The vocal's value of 6 keeps its own marker away from both places.
    const auto apart = gaugePixels (withArtist (crestAdvice (State::Fix, 6.0f), 25.0f), overlayGold).bounds;
    EXPECT_NEAR (apart.getY(), 19, 1);
    EXPECT_GT (apart.getBottom(), 35);
    EXPECT_LE (apart.getRight(), 233) << "and stays within the track's width";

    // At 13 dB the artist falls inside the hits' range, whose caption takes the room below. The
    // name goes above the track, and only the marker reaches down to about 33.
    const auto crowded = gaugePixels (withArtist (crestAdvice (State::Fix, 6.0f), 13.0f), overlayGold).bounds;
    EXPECT_LT (crowded.getY(), 17);
    EXPECT_NEAR (crowded.getBottom(), 33, 1);
}

struct Verdict : testing::Test
{
    Verdict()
    {
        block.setSize (614, 100);
        block.setAdvice (crestAdvice (State::Fix, 18.0f));
    }

    // Clears the area left by earlier changes before it sets the advice, so the answer concerns
    // this advice alone.
    bool repaintsFor (const TabAdvice& advice)
    {
        window.takeRepaintedArea();
        block.setAdvice (advice);
        return ! window.takeRepaintedArea().isEmpty();
    }

    VerdictBlock block;
    test::Window window { block };
};

TEST_F (Verdict, RowsFollowTheHeightAndTheTipsSetting)
{
    block.setSize (614, 80);
    EXPECT_EQ (block.getGaugeRow().toString(), "0 67 614 13");

    block.setSize (614, 140);
    int moves = 0;
    // Installed after the resize, so that one is not counted. Turning off the tips and clearing
    // the advice must together report one move.
    block.onRowsChanged = [&] { ++moves; };
    block.setTips (false);
    EXPECT_EQ (block.getContextRow().toString(), "0 40 614 18");
    EXPECT_EQ (block.getGaugeRow().toString(), "0 68 614 32");

    block.setAdvice ({});
    EXPECT_TRUE (block.getGaugeRow().isEmpty());
    EXPECT_EQ (moves, 1);
}

TEST_F (Verdict, RepaintsForWhatIsDrawnAndForNothingElse)
{
    auto advice = block.getAdvice();
    advice.detail = "Only the help row shows this.";
    // The detail is not drawn here, so there is no repaint, but the block must still store it for
    // others to read.
    EXPECT_FALSE (repaintsFor (advice));
    EXPECT_EQ (block.getAdvice().detail, advice.detail);

    // Picking an artist while the song is stopped changes nothing but the marker.
    EXPECT_TRUE (repaintsFor (withArtist (advice, 14.0f)));
    test::savePicture (test::render (block, 2.0f), "verdict");
    // Taking the artist away has to repaint as well, or the old marker would stay on screen.
    EXPECT_TRUE (repaintsFor (advice));
}

TEST_F (Verdict, TheSubheadGivesWayToTheRangeSwitchAndNeverRepeatsTheHeadline)
{
    const auto showsSubhead = [this] {
        // The area is in pixels of the doubled picture: x 50 to 550 and the top 18 rows of the
        // block.
        return test::findPixels (test::render (block, 2.0f), { 100, 0, 1000, 36 }, colour (Role::text), 60).count > 0;
    };

    EXPECT_TRUE (showsSubhead());
    // Reserving 500 of the 614 pixels leaves too little room for the subhead.
    block.setReservedWidth (500.0f);
    EXPECT_FALSE (showsSubhead());
    block.setReservedWidth (0.0f);

    auto advice = block.getAdvice();
    advice.subhead = advice.headline;
    block.setAdvice (advice);
    EXPECT_FALSE (showsSubhead());
}

TEST (BottomPanel, PaintsAtAnySizeAndWithUnmeasuredValues)
{
    VerdictBlock block;
    ScoreDial dial;
    UpsellLink card;
    TabBar bar;

    auto advice = withArtist (crestAdvice (State::Note, std::nanf ("")), std::nanf (""));
    // A scale of no length, on top of values that are not numbers: positions can no longer be
    // worked out by dividing by the range.
    advice.gaugeMax = advice.gaugeMin;
    block.setAdvice (advice);
    card.setPromo ({ "A line", "Halvenn" });

    for (auto* component : std::initializer_list<juce::Component*> { &block, &dial, &card, &bar })
    {
        for (const auto& [width, height] : { std::pair (0, 0), { 5, 100 }, { 600, 3 }, { 600, 100 } })
        {
            component->setSize (width, height);
            const auto picture = test::render (*component);

            // Only 600 by 100 exceeds this limit. At the smaller sizes it is enough that painting
            // completes; at this one at least one pixel must differ from the background.
            if (width * height > 10'000)
            {
                EXPECT_LT (test::findPixels (picture, colour (Role::background), 0).count, width * height);
            }
        }
    }
}
} // namespace
