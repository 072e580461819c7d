/*
 * Draws the score dial with its grade, the time heard and a line that can link to a tab. The
 * setters store new values and repaint what they touch, except that a score goes to the animation
 * and becomes visible through advance, which must be called per frame. resized derives the dial
 * and the three text rows, which both painting and hit testing use. The mouse handlers treat the
 * fix line as a link while it has a tab.
 */
#include "ui/displays/score/ScoreDial.h"

#include "grading/LetterCase.h"
#include "ui/look/Palette.h"
#include "ui/look/Pointer.h"
#include "ui/look/Rendered.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"

#include <BinaryData.h>

namespace
{
constexpr float largestDial = 84.0f;
constexpr float seatPerDial = 1.18f; // the face picture reaches beyond the dial, for its seat and shadow
constexpr std::uint64_t faceVersion = 24231;

constexpr float alertScore = 45.0f, neutralScore = 70.0f, goodScore = 85.0f;
constexpr float hitsZoneStart = 0.8f; // hit vocals score 80 to 100
constexpr float shortestArcScore = 0.5f;
constexpr float settledSeconds = 60.0f;
constexpr int timeIndent = 66;
constexpr float narrowestText = 0.8f;

juce::Font timeFont()
{
    return boldFont (10.5f);
}

// Seconds are padded to two digits and minutes are not: 65 gives 1:05.
juce::String minutesAndSeconds (int seconds)
{
    return juce::String (seconds / 60) + ":" + juce::String (seconds % 60).paddedLeft ('0', 2);
}
} // namespace

ScoreDial::ScoreDial()
{
    // onReset is looked up at the click, so it may be set or replaced after construction.
    resetButton.onClick = [this]
    {
        if (onReset)
            onReset();
    };

    addAndMakeVisible (resetButton);
}

void ScoreDial::setScore (int score, bool valid, const juce::String& gradeName)
{
    animation.setTarget (valid ? std::optional (score) : std::nullopt);

    // The grade has its own repaint because it can change while the score, and so the animation,
    // stays the same.
    if (assignIfChanged (grade, gradeName))
        repaint (scoreRow);
}

void ScoreDial::setHeard (float seconds)
{
    // The time is shown in whole seconds, so 12.2 to 12.9 needs no repaint but 12.9 to 13.0 does.
    // The exact value is stored either way.
    if (! isSame (std::trunc (seconds), std::trunc (heardSeconds)))
        repaint (heardRow);

    heardSeconds = seconds;
}

void ScoreDial::setFixFirst (const juce::String& text, std::optional<TabId> tab, bool needsFix)
{
    if (! assignIfChanged (fix, { text, tab, needsFix }))
        return;

    // The pointer may be resting on a line that has just stopped being a link.
    setLinkHovered (linkHovered && tab.has_value());
    repaint();
}

void ScoreDial::advance (double nowMs)
{
    if (animation.advance (nowMs))
        repaint();
}

void ScoreDial::resized()
{
    const auto height = static_cast<float> (getHeight());
    // The dial must leave room for its seat, which is 1.18 times as large. A height of 100 gives
    // min (84, 86, 84.7) = 84 with a seat of about 99; a height of 60 gives 46. The lower bound
    // keeps tiny heights from turning negative.
    const auto size = std::max (0.0f, std::min ({ largestDial, height - 14.0f, height / seatPerDial }));
    const auto seat = seatPerDial * size;
    dialBox = shapes::circle ({ seat / 2.0f, static_cast<float> (getHeight() / 2) }, size / 2.0f);

    // The trim is limited to the full width, so a narrow component gets an empty column. With a
    // seat of 99.12 the texts start at 107.
    auto column = getLocalBounds().withTrimmedLeft (std::min (getWidth(), juce::roundToInt (seat) + 8));
    // The column is at most 66 high and centred: 22 for the grade, 24 for the time and the
    // remaining 20 for the fix line. When there is less height, the fix line is the first to
    // shrink.
    column = column.withSizeKeepingCentre (column.getWidth(), std::min (getHeight(), 66));
    scoreRow = column.removeFromTop (22);
    heardRow = column.removeFromTop (24);
    fixRow = column;

    // The button is placed after the width of a fixed sample, not of the current time, so it stays
    // put while the digits change.
    const auto timeWidth = juce::roundToInt (textWidth (timeFont(), "00:00"));
    resetButton.setBounds (heardRow.getX() + timeIndent + timeWidth + 4, heardRow.getY() - 1, 18, 18);
}

bool ScoreDial::isOverLink (const juce::MouseEvent& event) const
{
    return fix.tab.has_value() && fixRow.contains (event.getPosition());
}

void ScoreDial::setLinkHovered (bool hovered)
{
    if (! assignIfChanged (linkHovered, hovered))
        return;

    // The cursor and the underline change together, and only when the hover state flips, not on
    // each mouse move.
    pointer::showHand (*this, hovered);
    repaint (fixRow);
}

void ScoreDial::mouseMove (const juce::MouseEvent& event)
{
    setLinkHovered (isOverLink (event));
}

void ScoreDial::mouseExit (const juce::MouseEvent&)
{
    setLinkHovered (false);
}

void ScoreDial::mouseUp (const juce::MouseEvent& event)
{
    // isOverLink has already made sure that there is a tab, so it must be tested before the tab is
    // read.
    if (pointer::isClick (event) && isOverLink (event) && onTab)
        onTab (*fix.tab);
}

juce::Colour ScoreDial::colourForScore (float score)
{
    // The colour runs from alert at 45 through text at 70 to good at 85: 57.5 and 77.5 lie halfway
    // in their ranges. Below 45 and above 85 the proportion leaves 0 to 1, and interpolatedWith
    // then returns the end colour itself.
    const auto blend = [score] (Role from, float fromScore, Role to, float toScore)
    { return colour (from).interpolatedWith (colour (to), (score - fromScore) / (toScore - fromScore)); };

    return score < neutralScore ? blend (Role::alert, alertScore, Role::text, neutralScore)
                                : blend (Role::text, neutralScore, Role::good, goodScore);
}

void ScoreDial::paint (juce::Graphics& g)
{
    // The arc and the colours follow the animated value, so they move together with the number.
    const auto score = animation.shown();

    paintFace (g);
    // The faint zone from 80 to 100 is painted before the score's arc, so a high score covers it.
    rendered::lightGroove (g, dialBox, hitsZoneStart, 1.0f, colour (Role::accent), 0.3f);

    if (animation.hasScore() && score > shortestArcScore)
        rendered::lightGroove (g, dialBox, 0.0f, score / 100.0f, colourForScore (score), 1.0f);

    paintNumber (g);

    if (animation.hasScore())
        drawFittedLabel (g, letters::upperCase (grade), scoreRow, boldFont (16.0f), colourForScore (score),
                         narrowestText);

    paintHeard (g);
    paintFixLine (g);
}

void ScoreDial::paintFace (juce::Graphics& g)
{
    const auto seat = shapes::circle (dialBox.getCentre(), seatPerDial * dialBox.getWidth() / 2.0f);
    const auto scale = std::max (1.0f, lane::pixelScale (g));

    // The face is drawn into the cached image only when needed; other paints just copy it.
    if (faceLayer.needsDrawing (*this, seat, scale, faceVersion))
    {
        const auto pixels = juce::roundToInt (seat.getWidth() * scale);
        const auto picture =
            juce::ImageCache::getFromMemory (BinaryData::score_seat_png, BinaryData::score_seat_pngSize);

        juce::Graphics face (faceLayer.image);
        face.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        // The picture is first reduced to the seat's size in physical pixels, such as 198 for a
        // seat of 99.12 at a scale of 2, so this step only has to shift it by the layer's offset.
        face.drawImageTransformed (rendered::downscaled (picture, pixels, pixels),
                                   juce::AffineTransform::translation (faceLayer.offsetX, faceLayer.offsetY));
    }

    faceLayer.draw (g);
}

void ScoreDial::paintNumber (juce::Graphics& g) const
{
    const auto text = animation.hasScore() ? juce::String (juce::roundToInt (animation.shown())) : juce::String ("--");
    const auto ink = animation.hasScore() ? colour (Role::text) : colour (Role::grid).brighter (0.3f);

    const auto fullHeight = 0.38f * dialBox.getHeight();
    // The number may take 64.8 percent of the dial's width. On a dial of 84 that is about 54.4, so
    // a text 68 wide is set at 0.8 of the full height. Narrower texts keep the full height.
    const auto shrink = std::min (1.0f, 0.648f * dialBox.getWidth() / textWidth (boldFont (fullHeight), text));
    drawLabel (g, text, dialBox.translated (0.0f, 1.0f), boldFont (fullHeight * shrink), ink,
               juce::Justification::centred);
}

void ScoreDial::paintHeard (juce::Graphics& g) const
{
    const auto band = heardRow.withHeight (std::min (heardRow.getHeight(), 16)).toFloat();
    // One rule colours both the time and the bar: the text colour at the given strength until 60
    // seconds have been heard, then the good colour.
    const auto ink = [settled = heardSeconds >= settledSeconds] (float unsettledAlpha)
    { return settled ? colour (Role::good) : colour (Role::text).withAlpha (unsettledAlpha); };

    drawLabel (g, animation.hasScore() ? "HEARD" : "LISTENING", band, boldFont (10.0f), colour (Role::dimText));
    drawLabel (g, minutesAndSeconds (static_cast<int> (heardSeconds)), band.withTrimmedLeft (timeIndent), timeFont(),
               ink (0.8f));

    const auto track = band.withY (band.getBottom() + 3.0f).withHeight (3.0f);
    // After 15 seconds a quarter of the track is filled; from 60 on it stays full.
    const auto filled = std::min (1.0f, heardSeconds / settledSeconds);
    shapes::fillRounded (g, track, 1.5f, colour (Role::well).withAlpha (0.95f));

    if (filled > 0.0f)
        shapes::fillRounded (g, track.withWidth (track.getWidth() * filled), 1.5f, ink (0.55f));
}

juce::Colour ScoreDial::fixLineColour() const
{
    // A needed fix outranks the link's colour. A line with neither counts as good news once there
    // is a score, and stays dim before that.
    if (fix.needsFix)
        return colour (Role::alert);

    if (fix.tab)
        return colour (Role::text).withAlpha (0.85f);

    return colour (animation.hasScore() ? Role::good : Role::dimText);
}

void ScoreDial::paintFixLine (juce::Graphics& g) const
{
    if (fix.text.isEmpty())
        return;

    const auto text = fix.tab ? withLinkArrow (fix.text) : fix.text;
    const auto font = CustomLookAndFeel::getPluginFont (11.5f, fix.tab.has_value());
    const auto ink = linkHovered ? fixLineColour().brighter (0.25f) : fixLineColour();
    drawFittedLabel (g, text, fixRow, font, ink, narrowestText);

    if (linkHovered)
    {
        const auto row = fixRow.toFloat();
        // The label may be squeezed to fit the row, so the underline is limited to the row's
        // width.
        g.fillRect (row.getX(), std::round (row.getCentreY() + 8.0f), std::min (textWidth (font, text), row.getWidth()),
                    1.0f);
    }
}
