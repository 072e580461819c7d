/*
 * Turns the verdict's example phrase ending into a small level chart with a one-line judgement.
 * LastEnding::of() copies the curve and settles the tail's level, from the verdict's own
 * measurement if there is one and from the curve otherwise. LastEndingCard::paint() then lays out
 * the card and hands one Chart, which maps milliseconds and dB to pixels, to the painters in turn.
 * What they write and which colours they use depends on two things that may be absent: a tail
 * level, and a usable corridor to judge it by.
 */
#include "ui/displays/space/LastEndingCard.h"

#include "grading/LetterCase.h"
#include "ui/displays/common/PlotPainting.h"

#include <numeric>

namespace
{
using plot::Area;

// Point i of the curve lies at -100 + 5 * i ms, so point 20 is where the phrase ends.
constexpr float curveStepMs = 5.0f;
constexpr float curveStartMs = -100.0f;
constexpr float curveSpanMs = 600.0f;

// Maps the curve's units to pixels. In an area 300 px wide, 0 ms falls 50 px from the left edge
// and 100 ms falls at 100 px.
struct Chart
{
    float xOf (float ms) const { return area.getX() + (ms - curveStartMs) * area.getWidth() / curveSpanMs; }
    float yOf (float levelDb) const { return LevelAxis { area.getY(), area.getHeight(), 3.0f, 42.0f }.yOf (levelDb); }
    juce::Point<float> at (float ms, float levelDb) const { return { xOf (ms), yOf (levelDb) }; }

    Area area;
};

// The level labels lie left of the area and "phrase ends" lies below it, so this has to run before
// paint() clips to the chart.
void paintGrid (juce::Graphics& g, const Chart& chart)
{
    for (const auto levelDb : { 0, -12, -24, -36 })
    {
        const auto y = chart.yOf ((float) levelDb);
        g.setColour (colour (Role::grid).withAlpha (levelDb == 0 ? 0.6f : 0.28f));
        plot::horizontalLine (g, chart.area, y);
        plot::paintAxisLabel (g, juce::String (levelDb), { chart.area.getX() - 26.0f, y - 6.0f, 22.0f, 12.0f }, 0.7f,
                              juce::Justification::centredRight);
    }

    const auto endX = chart.xOf (0.0f);
    const auto judgedX = chart.xOf (TailCorridor::judgedMs);

    g.setColour (colour (Role::grid).withAlpha (0.6f));
    plot::verticalLine (g, chart.area, endX);
    g.setColour (colour (Role::dimText).withAlpha (0.5f));
    plot::dashedVerticalLine (g, chart.area, judgedX, { 3.0f, 3.0f });

    plot::paintAxisLabel (g, "phrase ends", { endX - 40.0f, chart.area.getBottom() + 1.0f, 80.0f, 11.0f }, 0.85f,
                          juce::Justification::centred);
    plot::paintAxisLabel (g, "100 ms", { judgedX + 2.0f, chart.area.getY() - 1.0f, 50.0f, 11.0f }, 0.85f);
}

// The band is one closed outline: along the high edge to the end of the corridor, then back along
// the low edge to the phrase's end.
void paintCorridor (juce::Graphics& g, const Chart& chart, const TailCorridor& corridor)
{
    constexpr auto lengthMs = TailCorridor::lengthMs;
    constexpr float strideMs = 10.0f;

    juce::Path band, median;
    band.startNewSubPath (chart.at (0.0f, corridor.at (0.0f).high));
    median.startNewSubPath (chart.at (0.0f, corridor.at (0.0f).median));

    for (auto ms = strideMs; ms <= lengthMs; ms += strideMs)
    {
        band.lineTo (chart.at (ms, corridor.at (ms).high));
        median.lineTo (chart.at (ms, corridor.at (ms).median));
    }

    for (auto ms = lengthMs; ms >= 0.0f; ms -= strideMs)
        band.lineTo (chart.at (ms, corridor.at (ms).low));

    band.closeSubPath();

    const auto accent = colour (Role::accent);
    // Both gradients span the corridor from the phrase's end to its own end, so fill and outline
    // fade at the same places.
    const auto fading = [&] (float fromAlpha, float toAlpha)
    {
        return juce::ColourGradient::horizontal (accent.withAlpha (fromAlpha), chart.xOf (0.0f),
                                                 accent.withAlpha (toAlpha), chart.xOf (lengthMs));
    };

    g.setGradientFill (fading (0.42f, 0.08f));
    g.fillPath (band);
    g.setGradientFill (fading (0.95f, 0.25f));
    g.strokePath (band, juce::PathStrokeType (1.0f));

    g.setColour (colour (Role::secondAccent).withAlpha (0.6f));
    plot::strokeDashed (g, median, { 4.0f, 3.0f });
}

void paintCorridorLabel (juce::Graphics& g, const Chart& chart, const TailCorridor& corridor)
{
    const auto end = chart.at (TailCorridor::lengthMs, corridor.at (TailCorridor::lengthMs).median);
    plot::paintLabel (g, "hits", { end.x + 4.0f, end.y - 6.0f, 40.0f, 12.0f }, boldFont (9.0f),
                      colour (Role::accent).brighter (0.35f));
}

/** The last point of the curve that still belongs to the phrase. */
size_t endOfPhrase (const LastEnding& ending)
{
    constexpr float droppedDb = -1.5f;

    const auto& curve = ending.curveDb;
    // NaN compares false, so an unmeasured point is not taken for the drop. For 0, -0.5, -1, -2 dB
    // the drop is at index 3 and the result is 2. Without a drop, or with one at the very first
    // point, the result is 0 and paintCurve() treats the curve as tail from its start.
    const auto dropped = std::find_if (curve.begin(), curve.end(), [] (float levelDb) { return levelDb < droppedDb; });
    return dropped == curve.end() || dropped == curve.begin() ? 0 : (size_t) (dropped - curve.begin() - 1);
}

/** The measured stretches of the curve from one point to another. */
juce::Path lineOf (const Chart& chart, const LastEnding& ending, size_t first, size_t end)
{
    juce::Path line;
    auto open = false;

    for (auto i = first; i < end; ++i)
    {
        // An unmeasured point closes the current stretch, and the next measured one opens a new
        // subpath. Gaps therefore stay empty instead of being bridged by a straight line.
        const auto measured = std::isfinite (ending.curveDb[i]);
        const auto point = chart.at (curveStartMs + (float) i * curveStepMs, ending.curveDb[i]);

        if (measured && open)
            line.lineTo (point);
        else if (measured)
            line.startNewSubPath (point);

        open = measured;
    }

    return line;
}

void paintCurve (juce::Graphics& g, const Chart& chart, const LastEnding& ending)
{
    const auto phraseEnd = endOfPhrase (ending);
    // The phrase's last point belongs to both lines, so they meet without a gap. The tail stops
    // before the first unmeasured point after it, which keeps it in one piece.
    auto tailEnd = phraseEnd + 1;

    while (tailEnd < ending.curveDb.size() && std::isfinite (ending.curveDb[tailEnd]))
        ++tailEnd;

    const auto tail = lineOf (chart, ending, phraseEnd, tailEnd);

    // The copy is closed along the bottom of the chart to tint the area below the tail. Time runs
    // left to right, so the bounds give the x of the tail's first and last points. With fewer than
    // two measured points the path has no lines and counts as empty.
    if (auto under = tail; ! tail.isEmpty())
    {
        under.lineTo (tail.getBounds().getRight(), chart.area.getBottom());
        under.lineTo (tail.getBounds().getX(), chart.area.getBottom());
        under.closeSubPath();
        g.setColour (colour (Role::accentLight).withAlpha (0.16f));
        g.fillPath (under);
    }

    plot::strokeCurve (g, lineOf (chart, ending, 0, phraseEnd + 1), colour (Role::lightGrey).withAlpha (0.95f), 2.0f);
    plot::strokeCurve (g, tail, colour (Role::accentLight), 2.0f);
}

void paintArtist (juce::Graphics& g, const Chart& chart, const juce::String& name, float tailDb)
{
    const auto centre = chart.at (TailCorridor::judgedMs, tailDb);

    g.setColour (overlayGold);
    g.strokePath (plot::diamond (centre, 6.0f), juce::PathStrokeType (1.6f));

    const auto font = boldFont (9.0f);
    // The name gets whatever width is left between the diamond and the chart's right edge, and is
    // shortened to fit it.
    const auto label = Area (centre.x + 11.0f, centre.y - 6.0f, 0.0f, 12.0f).withRight (chart.area.getRight());
    plot::paintLabel (g, plot::shortened (font, letters::lowerCase (name), label.getWidth()), label, font, overlayGold);
}

// Without a usable corridor tailInRange says nothing, so the tail is grey rather than good or bad.
juce::Colour tailColour (const LastEnding& ending, const TailCorridor& corridor)
{
    if (! corridor.isUsable())
        return colour (Role::lightGrey);

    return colour (ending.tailInRange ? Role::good : Role::alert);
}

// Needs a tail level and a usable corridor; paintVerdictLine() checks both before calling. A tail
// out of range is either below the low edge or taken to be above the high one, so one comparison
// is enough: with hits from -17 to -9 dB, -20 is drier and -5 is wetter.
const char* judgementOf (const LastEnding& ending, const TailCorridor& corridor)
{
    if (ending.tailInRange)
        return "This one: in the hit range";

    return *ending.tailDb < corridor.at (TailCorridor::judgedMs).low ? "This one: drier than the hits"
                                                                     : "This one: wetter than the hits";
}

// A tail without a usable corridor leaves the row blank, as there is nothing to compare it with.
void paintVerdictLine (juce::Graphics& g, Area row, const LastEnding& ending, const TailCorridor& corridor)
{
    constexpr float minimumScale = 0.8f;

    if (! ending.tailDb)
        drawFittedLabel (g, "Next phrase came in before 100 ms", row.toNearestInt(), regularFont (10.0f),
                         colour (Role::dimText), minimumScale);
    else if (corridor.isUsable())
        drawFittedLabel (g, judgementOf (ending, corridor), row.toNearestInt(), boldFont (10.5f),
                         tailColour (ending, corridor), minimumScale);
}
} // namespace

std::optional<LastEnding> LastEnding::of (const LaneVerdict& verdict, const TailCorridor& corridor)
{
    if (! verdict.exampleFound)
        return {};

    LastEnding last { verdict.exampleIndex, verdict.exampleDecayDb, {} };

    // If the verdict lists this ending with a measured tail, its level and judgement take
    // precedence over the curve.
    for (const auto& ending : verdict.spaceEndings)
    {
        if (ending.absoluteIndex == last.id && ending.tailMeasured)
        {
            last.tailDb = ending.tailRelDb;
            last.tailInRange = ending.tailInWindow;
        }
    }

    // Otherwise the tail is the curve's mean from 80 to 120 ms, as the grading measures it.
    constexpr int firstTailPoint = 36, tailPoints = 9;
    const auto first = last.curveDb.begin() + firstTailPoint;

    // One NaN among the nine points makes the whole mean NaN. It is then dropped and tailDb stays
    // empty, which the card reports as the next phrase coming in too early.
    if (const auto meanDb = std::accumulate (first, first + tailPoints, 0.0f) / tailPoints;
        ! last.tailDb && std::isfinite (meanDb))
    {
        last.tailDb = meanDb;
        last.tailInRange = corridor.isUsable() && corridor.at (TailCorridor::judgedMs).contains (meanDb);
    }

    return last;
}

void LastEndingCard::paint (juce::Graphics& g, Area card) const
{
    plot::paintCard (g, card);

    auto inner = card.reduced (12.0f, 10.0f);
    drawLabel (g, "LAST PHRASE ENDING", inner.removeFromTop (14.0f), boldFont (8.5f), colour (Role::dimText));

    // Taken off before the waiting text is laid out, so that the text and the chart both end above
    // this row.
    const auto verdictRow = inner.removeFromBottom (18.0f);
    inner.removeFromBottom (4.0f);

    if (! ending)
    {
        plot::paintParagraph (g, "Waiting for a phrase to end.\nThe tail after it shows here.", inner,
                              regularFont (10.5f), colour (Role::dimText).withAlpha (0.85f),
                              { .mostLines = 3, .minimumScale = 0.9f });
        return;
    }

    // Room for the labels that paintGrid() places outside the chart's area.
    inner.removeFromLeft (22.0f);
    inner.removeFromBottom (12.0f);
    const Chart chart { inner.withTrimmedTop (6.0f) };

    paintVerdictLine (g, verdictRow, *ending, corridor);
    paintGrid (g, chart);

    // From here on drawing is held to the chart, with two pixels to spare for strokes along its
    // edge. The verdict line and the grid come earlier because their text lies outside it.
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (chart.area.expanded (2.0f).toNearestInt());

    if (corridor.isUsable())
        paintCorridor (g, chart, corridor);

    paintCurve (g, chart, *ending);

    if (corridor.isUsable())
        paintCorridorLabel (g, chart, corridor);

    if (artistTailDb)
        paintArtist (g, chart, artistName, *artistTailDb);

    // Comes last so that the dot lies on top of the curve and of the artist's diamond, which has
    // the same x.
    if (ending->tailDb)
        plot::paintDot (g, chart.at (TailCorridor::judgedMs, *ending->tailDb), tailColour (*ending, corridor), 8.0f,
                        14.0f);
}
