/*
 * Maps the component under the pointer, and the place within it, to one sentence. hoverTextFor
 * hands the event to textFor, which looks the component up in a table and runs the function beside
 * it; many of those ask the component which of its parts holds the point. The placeholders {hits}
 * and {range} are filled in last, so the texts themselves can stay constants. Nothing is kept
 * between look-ups.
 */
#include "ui/editor/help/HoverText.h"

#include "ui/editor/Controls.h"
#include "ui/editor/results/FixOrder.h"
#include "ui/look/Links.h"

namespace
{
using Point = juce::Point<int>;

// In the texts, {hits} stands for the lane's label and {range} for the range setting.

const char* tabText (const TabBar& bar, Point point)
{
    // Looked up by tabs::index, so the order must follow the tabs. A text left out would leave a
    // null pointer at the end, as the array's size is fixed.
    constexpr std::array<const char*, tabs::count> texts {
        "TONE (press 1): your EQ curve against the hits, with the move to make (Lumbra's job).",
        "DYNAMICS (press 2): how far your peaks jump out of the vocal, against the hits (Stovik's job).",
        "LEVEL (press 3): how loud the vocal sits against the beat on the sidechain, and where the beat covers it "
        "(Halvenn's job).",
        "RECORDING (press 4): the take itself - pops, clipping, noise, hum, level, mic distance, room, mic range. Best "
        "read on the raw take.",
        "WIDTH (press 5): how wide the vocal spreads left to right, against the hits.",
        "SPACE (press 6): the reverb and delay tail after each phrase, against the hits.",
        "ESSES (press 7): how hard your S sounds stick out of the vocal, against the hits.",
    };

    const auto tab = bar.tabAt (point);
    // Beside the tabs there is no tab to name, and the text stays empty.
    return tab ? texts[tabs::index (*tab)] : "";
}

const char* artistText (const ArtistLink& link, Point point)
{
    // The clear button lies inside the link, so it is asked first.
    if (link.isOverClear (point))
        return "Take the artist curve off.";

    return "ARTIST CURVE: a hit artist's numbers on every tab, in gold, to compare - never graded. The list starts "
           "with the artists your vocal is closest to.";
}

const char* laneText (const LaneMenu& menu, Point point)
{
    // Both arrows share a text; a point on no zone, or on the rest of the menu, gets the general
    // one.
    if (const auto zone = menu.partAt (point); zone == LaneMenu::Zone::previous || zone == LaneMenu::Zone::next)
        return "COMPARE TO: step to the previous / next set of hits, like presets.";

    return "COMPARE TO: the hits your vocal is graded against. A genre moves every tab; an era or a voice only the "
           "TONE curve. An artist's curve is drawn on TONE to compare, never graded.";
}

const char* modeText (const ModeSwitch& modeSwitch, Point point)
{
    const auto segment = modeSwitch.segmentAt (point);

    if (segment == Controls::processedSegment)
        return "PROCESSED: grade your finished vocal - EQ'd, compressed, with its effects. This is how hit vocals are "
               "measured.";

    if (segment == Controls::rawSegment)
        return "RAW: grade an unprocessed recording - more dynamic range is expected, the room is checked and the take "
               "strip coaches pops.";

    return "";
}

const char* toastText (const ModeToast& toast, Point point)
{
    // Indexed by the toast's kind without a check: a new kind needs its text here, in the same
    // order as the kinds. The first has nothing to explain.
    constexpr std::array byKind {
        "",
        "A guess from the dynamics: your peaks jump out more than almost any hit vocal's, like a take nothing has "
        "touched yet.",
        "A guess from the dynamics: this vocal is held as tight as a mixed one, not a raw take.",
        "A guess from the low end: kick and bass under the voice the whole time, like a whole song.",
    };

    // The two buttons come before the reason for the toast, which covers the rest of its area.
    if (toast.isOverClose (point))
        return "Hide this note on this instance of Auralyx.";

    if (toast.isOverAction (point))
        return "Flips PROCESSED | RAW in the header - switch back any time.";

    return byKind[(size_t) toast.getKind()];
}

juce::String ratingText (const RatingCard& card, Point point)
{
    // Stars count from 1; anything lower means that the point is on none of them.
    if (const auto stars = card.starAt (point.toFloat()); stars > 0)
        return "Opens the review page on " + juce::URL (links::site()).getDomain() + " with " + juce::String (stars)
               + (stars == 1 ? " star" : " stars")
               + " picked. A few words help other singers, but the stars are enough.";

    // "Twice more" rests on mostAsks in Usage.cpp: of three asks, two remain after the first.
    return card.isOverNotNow (point.toFloat()) ? "Hides this for now. It asks again another day, twice more at most."
                                               : "";
}

juce::String rangeText()
{
    // Only the labels are looked up. The shares are written out, so they must be changed here
    // whenever the three steps change.
    return "RANGE: how far from the typical hit still counts as with the hits. " + sigmaLabel (0)
           + " = the middle 68% of hits, " + sigmaLabel (1) + " = 95% (default), " + sigmaLabel (2)
           + " = 99%. The score ignores it.";
}

juce::String verdictText (const VerdictBlock& block, Point point)
{
    if (block.getGaugeRow().contains (point))
        return "Your number (the marker) against where {hits} sit at {range} (the band). The tick is the typical hit.";

    // Away from the gauge the text is that of the advice the block holds, so it varies.
    // Placeholders in it are filled in as well.
    return block.getAdvice().detail;
}

const char* dialText (const ScoreDial& dial, Point point, bool hasFixes)
{
    if (dial.getHeardRow().contains (point))
        return "HEARD: the singing the score is built on. It settles as AURALYX hears more: after a minute it's within "
               "2 points of the whole song 3 times in 4.";

    // Without a fix to open, the row gets the overall text below.
    if (hasFixes && dial.getFixRow().contains (point))
        return "Click to open the tab with the most important fix. The recording comes first: nothing later fixes a "
               "clipped or noisy take.";

    return "Overall score: tone, dynamics, recording, esses, space and width against the hits. A typical hit vocal "
           "reads 90; hits land 80-100.";
}

const char* vazarText (const VazarColumn& column, Point point)
{
    // Points outside both cells, such as those on the scale, get the text for the whole column.
    const auto meter = column.cellAt (point);

    if (meter == VazarColumn::Meter::peak)
        return "PEAK, dBFS: headroom. The number is the song's loudest sample so far (the white tick); the LEDs move "
               "with the audio and turn red over -1 dBFS.";

    if (meter == VazarColumn::Meter::loudness)
        return "LUFS: how loud the vocal sounds (K-weighted), the unit the hits are measured in. The number is the "
               "song while singing (the white tick); the LEDs are right now.";

    return "The vocal's levels on one scale, dB down the middle: PEAK (headroom) and LUFS (loudness). The LEDs move "
           "with the audio; the numbers and white ticks are the song so far. CLIP is on DYNAMICS.";
}

const char* levelText (const LevelDisplay& display, Point point, bool hasBeat)
{
    // The right half explains the balance whether or not there is a beat; only the left half's
    // text depends on it. In a display 600 wide, x = 300 still belongs to the left.
    if (point.x > display.getWidth() / 2)
        return "Vocal minus beat in the bands where the words live, up = vocal louder. Boxes: where {hits} keep each "
               "band against their beat, at your vocal's level. The bar: yours so far, the tick: right now. Red: the "
               "beat covers you there - the arrow and the number are how far to dip the beat.";

    if (hasBeat)
        return "The bright line: your vocal's loudness. Gray line: the beat. The band: where the vocal should sit "
               "against the beat, from {hits}.";

    return "Your vocal's loudness while singing. Send the beat to the sidechain input to see where it should sit.";
}

const char* recordingText (Point point)
{
    // In the display's own pixels. The display is not asked, so this must move with the strip's
    // lower edge. y = 155 is on the strip, 156 below it.
    constexpr int bottomOfTakeStrip = 156;

    if (point.y < bottomOfTakeStrip)
        return "This take, live: P marks a plosive pop on a P or B, CLIP a clipped peak, right where they happened.";

    return "Blue: fine. Red: fix it at the source - no plugin repairs these later. Reverb hides the room and "
           "compression lifts the noise, so check the raw take.";
}

const char* widthText (const WidthDisplay& display, Point point)
{
    // The cloud has its own bounds; all other points count as the history of the spread.
    if (display.getGoniometerBounds().toNearestInt().contains (point))
        return "Goniometer: your vocal's samples as a cloud. Mono is a thin vertical line, wider is a fatter blob; L "
               "and R lean along the diagonals. The blue shape is as wide as {hits} get, dashed the typical one.";

    return "Your stereo spread over the last 10 s, newest at the top; the dashed white lines are your width so far, "
           "the blue middle where {hits} sit: your shape's edges should land in it. Red: wider than the hits.";
}

const char* displayText (const Controls& controls, TabId tab, Point point, bool hasBeat)
{
    // Without a default case the compiler can warn when a new tab has no text. LEVEL, RECORDING
    // and WIDTH explain several parts, so they pass the point on.
    switch (tab)
    {
        case TabId::tone:
            return "The bright line: your tone, settled over the song (the thin line: right now). The band: where "
                   "{hits} sit at {range}. Tags: the EQ move to make, where to make it.";
        case TabId::dynamics:
            return "Gray: your vocal's body, blue: its peaks. The band: where hit vocals' peaks sit over their body "
                   "(mastering moves that under 1 dB). The solid line: yours - above the band, compress more.";
        case TabId::level: return levelText (controls.levelDisplay, point, hasBeat);
        case TabId::recording: return recordingText (point);
        case TabId::width: return widthText (controls.widthDisplay, point);
        case TabId::space:
            return "The waveform: your phrases. Light blue: the tail after each one. The band: where hit tails ring "
                   "out. The dot is your tail 100 ms after the phrase: blue in range, red out.";
        case TabId::esses:
            return "Every S the detector catches lights up: blue where hit esses peak, red when it sticks out past "
                   "them. The dashed line is your vocal's typical level.";
    }

    // Reached only by a value that names no tab.
    return "";
}

juce::String textFor (const HoverText& window, const juce::Component* under, Point point)
{
    const auto& controls = window.controls;
    const auto tab = controls.tabBar.getSelected();

    // Built for each look-up, but only the matching function runs. The lambdas refer to locals of
    // this call, so the table must not outlive it. A component that takes the mouse itself needs
    // its own row, even inside another: the reset button is listed apart from its dial. Of the
    // displays, only the selected tab's is in the table.
    const std::pair<const juce::Component*, std::function<juce::String()>> texts[] {
        { &window.grip, [] { return "Drag to resize. Double-click for 100%, right-click for sizes."; } },
        { &controls.brandBlock, [] { return "QORV Audio. Click to open the vocal analyzer page."; } },
        { &controls.settingsButton,
          []
          {
              return "Display: colours, how long TONE's curve averages, tips (the verdict in words), hover help, the "
                     "vazar, legends.";
          } },
        { &controls.scoreDial.getResetButton(),
          [] { return "Start listening again: clears what AURALYX has heard (play the part you want graded)."; } },
        { &controls.rangeSwitch, rangeText },
        { &controls.tabBar, [&] { return tabText (controls.tabBar, point); } },
        { &controls.artistLink, [&] { return artistText (controls.artistLink, point); } },
        { &controls.laneMenu, [&] { return laneText (controls.laneMenu, point); } },
        { &controls.modeSwitch, [&] { return modeText (controls.modeSwitch, point); } },
        { &controls.modeToast, [&] { return toastText (controls.modeToast, point); } },
        { &controls.ratingCard, [&] { return ratingText (controls.ratingCard, point); } },
        { &controls.verdictBlock, [&] { return verdictText (controls.verdictBlock, point); } },
        { &controls.scoreDial,
          [&] { return dialText (controls.scoreDial, point, ! fixOrder (window.results.advice()).empty()); } },
        { &controls.vazarColumn, [&] { return vazarText (controls.vazarColumn, point); } },
        { &controls.display (tab), [&] { return displayText (controls, tab, point, window.results.hasBeat()); } },
    };

    // The component must match exactly; its parents are not tried, so an unlisted child gives an
    // empty text.
    for (const auto& [component, text] : texts)
        if (component == under)
            return text();

    return {};
}
} // namespace

juce::String HoverText::hoverTextFor (const juce::MouseEvent& event) const
{
    // The position is relative to eventComponent, which is why the functions above can pass it to
    // that component's own hit tests without converting it.
    return textFor (*this, event.eventComponent, event.getPosition())
        .replace ("{hits}", laneLabel)
        .replace ("{range}", rangeLabel);
}
