/*
 * Shows an advice as rows of text above a gauge. The setters store what is new; changes of advice,
 * tips or size go through `layoutRows`, which cuts the bounds into rows, asks for a repaint and
 * tells the listener if the context row moved. `paint` then only fills the stored rows. The state
 * of the advice sets the colours throughout, and `Listening` gives a dimmed look.
 */
#include "ui/displays/verdict/VerdictBlock.h"

#include "ui/displays/verdict/Gauge.h"
#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"

namespace
{
using State = TabAdvice::State;

// With tips the rows add up to 18 + 3 + 26 + 20 + 32 = 99 px, without them to 18 + 10 + 32 = 60
// px.
constexpr int contextHeight = 18, headlineHeight = 26, actionHeight = 20, gaugeHeight = 32;
constexpr int gapWithTips = 3, gapWithoutTips = 10;
constexpr float badgeHeight = 17.0f, contextGap = 10.0f, narrowestSubhead = 90.0f;
constexpr float widestGauge = 380.0f, narrowestGauge = 40.0f, largestLabelShare = 0.34f;

// Lists the fields that the block and its gauge draw. A newly drawn field must be added here, or a
// change in it alone will not cause a repaint.
bool looksTheSame (const TabAdvice& a, const TabAdvice& b)
{
    const auto same = [&] (auto... fields) { return (isSame (a.*fields, b.*fields) && ...); };

    using A = TabAdvice;
    return same (&A::state, &A::subhead, &A::headline, &A::action, &A::gaugeLabel, &A::valueText)
           && same (&A::hasGauge, &A::gaugeMin, &A::gaugeMax, &A::value, &A::bandLo, &A::bandHi, &A::marker)
           && same (&A::hasArtistMarker, &A::artistMarker, &A::artistName);
}
} // namespace

void VerdictBlock::setAdvice (const TabAdvice& newAdvice)
{
    // Compared before the assignment, which overwrites the old advice. The copy is made in either
    // case, so `getAdvice` also returns the latest of the fields not compared.
    const auto unchanged = looksTheSame (advice, newAdvice);
    advice = newAdvice;

    if (! unchanged)
        layoutRows();
}

void VerdictBlock::setTips (bool shouldShowTips)
{
    if (assignIfChanged (tips, shouldShowTips))
        layoutRows();
}

void VerdictBlock::setReservedWidth (float width)
{
    // The width matters only when the subhead is painted, so the rows stay as they are.
    if (assignIfChanged (reservedWidth, width))
        repaint();
}

juce::Colour VerdictBlock::colourForState (State state)
{
    switch (state)
    {
        case State::WithTheHits: return colour (Role::good);
        case State::Fix: return colour (Role::alert);
        case State::Note: return colour (Role::text);
        // Leaves the switch for the dim colour below. Without a default case, compilers can warn
        // when a new state is not handled.
        case State::Listening: break;
    }

    return colour (Role::dimText);
}

void VerdictBlock::resized()
{
    layoutRows();
}

void VerdictBlock::layoutRows()
{
    const auto gap = tips ? gapWithTips : gapWithoutTips;
    const auto fullHeight = contextHeight + gap + (tips ? headlineHeight + actionHeight : 0) + gaugeHeight;
    // The rows are centred as a group. If the height is too small they are cut from the bottom:
    // with tips, 80 px leave the gauge 13 px instead of 32.
    auto rows = getLocalBounds().withSizeKeepingCentre (getWidth(), std::min (getHeight(), fullHeight));

    const auto contextMoved = assignIfChanged (contextRow, rows.removeFromTop (contextHeight));
    rows.removeFromTop (gap);
    headlineRow = rows.removeFromTop (tips ? headlineHeight : 0);
    actionRow = rows.removeFromTop (tips ? actionHeight : 0);
    // The gauge takes what is left. An empty row makes `paint` skip it.
    gaugeRow = advice.hasGauge || advice.valueText.isNotEmpty() ? rows : juce::Rectangle<int>();

    repaint();

    // Called last, so that a listener that asks for the rows gets the new ones.
    if (contextMoved && onRowsChanged)
        onRowsChanged();
}

void VerdictBlock::paint (juce::Graphics& g)
{
    // The badge is painted first, because its right edge decides where the subhead starts.
    paintSubhead (g, paintBadge (g) + contextGap);

    if (tips)
    {
        paintHeadline (g);
        paintAction (g);
    }

    if (! gaugeRow.isEmpty())
        paintGaugeRow (g);
}

float VerdictBlock::paintBadge (juce::Graphics& g) const
{
    const auto* text = stateLabel (advice.state);
    const auto ink = colourForState (advice.state);
    const auto badgeFont = boldFont (10.0f);
    // Leaves 8 px on either side of the text.
    const auto width = textWidth (badgeFont, text) + 16.0f;
    const auto place = contextRow.toFloat().removeFromLeft (width);
    const auto badge = place.withSizeKeepingCentre (width, badgeHeight);

    // While listening the badge is only an outline, without a fill.
    shapes::fillRounded (g, badge, badgeHeight / 2.0f, ink.withAlpha (isListening() ? 0.0f : 0.16f));
    shapes::outlineInside (g, badge, badgeHeight / 2.0f, ink.withAlpha (isListening() ? 0.45f : 0.7f));
    drawLabel (g, text, badge, badgeFont, ink, juce::Justification::centred);
    return place.getRight();
}

void VerdictBlock::paintSubhead (juce::Graphics& g, float left) const
{
    const auto space = contextRow.toFloat().withLeft (left).withTrimmedRight (reservedWidth + contextGap);
    // With tips on, the headline just below would say the same again. Without tips there is no
    // headline, so the subhead is kept.
    const auto repeatsHeadline = tips && advice.subhead == advice.headline;

    // A narrower space would hold too little text to be of use.
    if (repeatsHeadline || space.getWidth() < narrowestSubhead)
        return;

    drawFittedLabel (g, advice.subhead, space.toNearestInt(), regularFont (12.0f),
                     isListening() ? colour (Role::dimText) : colour (Role::text).withAlpha (0.88f), 0.85f);
}

void VerdictBlock::paintHeadline (juce::Graphics& g) const
{
    drawFittedLabel (g, advice.headline, headlineRow, boldFont (19.5f),
                     colour (isListening() ? Role::dimText : Role::text), 0.72f);
}

void VerdictBlock::paintAction (juce::Graphics& g) const
{
    if (advice.action.isEmpty())
        return;

    const auto isFix = advice.state == State::Fix;
    // Only these two states ask the singer to do something, so only they get the arrow and their
    // state's colour.
    const auto isMove = isFix || advice.state == State::Note;
    const auto ink = isMove ? colourForState (advice.state).withAlpha (isFix ? 0.92f : 0.8f) : colour (Role::dimText);

    drawFittedLabel (g, isMove ? rightArrow() + "  " + advice.action : advice.action, actionRow,
                     CustomLookAndFeel::getPluginFont (13.5f, isMove), ink, 0.75f);
}

void VerdictBlock::paintGaugeRow (juce::Graphics& g)
{
    const auto labelFont = regularFont (10.5f), numberFont = boldFont (24.0f);
    const auto row = gaugeRow.toFloat();
    // A long label may take at most 34% of the row, which is 102 px of 300, so that it does not
    // squeeze out the gauge.
    const auto labelWidth =
        std::min (textWidth (labelFont, advice.gaugeLabel) + 12.0f, largestLabelShare * row.getWidth());
    const auto valueWidth = textWidth (numberFont, advice.valueText) + 16.0f;

    // On a wide block the row ends early, so the gauge grows to 380 px at most and the value stays
    // next to it.
    auto space = row.withWidth (std::min (labelWidth + widestGauge + valueWidth, row.getWidth()));
    drawFittedLabel (g, advice.gaugeLabel, space.removeFromLeft (labelWidth).toNearestInt(), labelFont,
                     colour (Role::dimText), 0.8f);
    // Label and value are cut from the two ends first, and the gauge gets the space between them.
    drawLabel (g, advice.valueText, space.removeFromRight (valueWidth), numberFont, colourForState (advice.state),
               juce::Justification::centredRight);

    // Below 40 px the gauge is left out, while label and value remain. Painting it needs the
    // mutable layer, which is why this method is not const.
    if (advice.hasGauge && space.getWidth() >= narrowestGauge)
        Gauge (advice, space).paint (g, *this, trackLayer);
}
