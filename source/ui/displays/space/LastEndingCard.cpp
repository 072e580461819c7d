#include "ui/displays/space/LastEndingCard.h"

#include "grading/LetterCase.h"
#include "ui/displays/common/PlotPainting.h"

#include <numeric>

namespace
{
using plot::Area;

constexpr float curveStepMs = 5.0f;
constexpr float curveStartMs = -100.0f;
constexpr float curveSpanMs = 600.0f;

struct Chart
{
    float xOf (float ms) const { return area.getX() + (ms - curveStartMs) * area.getWidth() / curveSpanMs; }
    float yOf (float levelDb) const { return LevelAxis { area.getY(), area.getHeight(), 3.0f, 42.0f }.yOf (levelDb); }
    juce::Point<float> at (float ms, float levelDb) const { return { xOf (ms), yOf (levelDb) }; }

    Area area;
};

void paintGrid (juce::Graphics& g, const Chart& chart)
{
    const auto dimText = colour (Role::dimText);
    g.setFont (regularFont (8.5f));

    for (const auto levelDb : { 0, -12, -24, -36 })
    {
        const auto y = chart.yOf ((float) levelDb);
        g.setColour (colour (Role::grid).withAlpha (levelDb == 0 ? 0.6f : 0.28f));
        plot::horizontalLine (g, chart.area, y);
        g.setColour (dimText.withAlpha (0.7f));
        plot::textRight (g, juce::String (levelDb), { chart.area.getX() - 26.0f, y - 6.0f, 22.0f, 12.0f });
    }

    const auto endX = chart.xOf (0.0f);
    const auto judgedX = chart.xOf (TailCorridor::judgedMs);

    g.setColour (colour (Role::grid).withAlpha (0.6f));
    plot::verticalLine (g, chart.area, endX);
    g.setColour (dimText.withAlpha (0.5f));
    plot::dashedVerticalLine (g, chart.area, judgedX, { 3.0f, 3.0f });

    g.setColour (dimText.withAlpha (0.85f));
    plot::textCentred (g, "phrase ends", { endX - 40.0f, chart.area.getBottom() + 1.0f, 80.0f, 11.0f });
    plot::textLeft (g, "100 ms", { judgedX + 2.0f, chart.area.getY() - 1.0f, 50.0f, 11.0f });
}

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

    const auto end = median.getCurrentPosition();
    g.setFont (boldFont (9.0f));
    g.setColour (accent.brighter (0.35f));
    plot::textLeft (g, "hits", { end.x + 4.0f, end.y - 6.0f, 40.0f, 12.0f });
}

/** The last point of the curve that still belongs to the phrase. */
size_t endOfPhrase (const LastEnding& ending)
{
    constexpr float droppedDb = -1.5f;

    const auto& curve = ending.curveDb;
    const auto dropped = std::find_if (curve.begin(), curve.end(), [] (float levelDb) { return levelDb < droppedDb; });
    return dropped == curve.end() || dropped == curve.begin() ? 0 : (size_t) (dropped - curve.begin() - 1);
}

void paintCurve (juce::Graphics& g, const Chart& chart, const LastEnding& ending)
{
    const auto phraseEnd = endOfPhrase (ending);
    juce::Path phrase, tail, tailArea;
    auto phraseOpen = false, tailOpen = false;

    for (size_t i = 0; i < ending.curveDb.size(); ++i)
    {
        if (! std::isfinite (ending.curveDb[i]))
        {
            if (i > phraseEnd)
                break;

            phraseOpen = false;
            continue;
        }

        const auto point = chart.at (curveStartMs + (float) i * curveStepMs, ending.curveDb[i]);

        if (i <= phraseEnd)
            std::exchange (phraseOpen, true) ? phrase.lineTo (point) : phrase.startNewSubPath (point);

        if (i < phraseEnd)
            continue;

        if (! std::exchange (tailOpen, true))
        {
            tail.startNewSubPath (point);
            tailArea.startNewSubPath (point.withY (chart.area.getBottom()));
        }
        else
        {
            tail.lineTo (point);
        }

        tailArea.lineTo (point);
    }

    if (tailOpen)
    {
        tailArea.lineTo (tail.getCurrentPosition().withY (chart.area.getBottom()));
        tailArea.closeSubPath();
    }

    g.setColour (colour (Role::accentLight).withAlpha (0.16f));
    g.fillPath (tailArea);
    g.setColour (colour (Role::lightGrey).withAlpha (0.95f));
    g.strokePath (phrase, shapes::roundStroke (2.0f));
    g.setColour (colour (Role::accentLight));
    g.strokePath (tail, shapes::roundStroke (2.0f));
}

void paintArtist (juce::Graphics& g, const Chart& chart, const juce::String& name, float tailDb)
{
    const auto centre = chart.at (TailCorridor::judgedMs, tailDb);

    g.setColour (overlayGold);
    g.strokePath (plot::diamond (centre, 6.0f), juce::PathStrokeType (1.6f));

    const auto font = boldFont (9.0f);
    const auto label = Area (centre.x + 11.0f, centre.y - 6.0f, 0.0f, 12.0f).withRight (chart.area.getRight());
    plot::paintLabel (g, plot::shortened (font, letters::lowerCase (name), label.getWidth()), label, font, overlayGold);
}

juce::Colour tailColour (const LastEnding& ending, const TailCorridor& corridor)
{
    if (! corridor.isUsable())
        return colour (Role::lightGrey);

    return colour (ending.tailInRange ? Role::good : Role::alert);
}

void paintVerdictLine (juce::Graphics& g, Area row, const LastEnding& ending, const TailCorridor& corridor)
{
    juce::String text = "Next phrase came in before 100 ms";
    g.setFont (regularFont (10.0f));
    g.setColour (colour (Role::dimText));

    if (ending.tailDb)
    {
        if (! corridor.isUsable())
            return;

        if (ending.tailInRange)
            text = "This one: in the hit range";
        else if (*ending.tailDb < corridor.at (TailCorridor::judgedMs).low)
            text = "This one: drier than the hits";
        else
            text = "This one: wetter than the hits";

        g.setFont (boldFont (10.5f));
        g.setColour (tailColour (ending, corridor));
    }

    g.drawFittedText (text, row.toNearestInt(), juce::Justification::centredLeft, 1, 0.8f);
}
} // namespace

std::optional<LastEnding> LastEnding::of (const LaneVerdict& verdict, const TailCorridor& corridor)
{
    if (! verdict.exampleFound)
        return {};

    LastEnding last { verdict.exampleIndex, verdict.exampleDecayDb, {} };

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
    g.setFont (boldFont (8.5f));
    g.setColour (colour (Role::dimText));
    plot::textLeft (g, "LAST PHRASE ENDING", inner.removeFromTop (14.0f));

    const auto verdictRow = inner.removeFromBottom (18.0f);
    inner.removeFromBottom (4.0f);

    if (! ending)
    {
        g.setFont (regularFont (10.5f));
        g.setColour (colour (Role::dimText).withAlpha (0.85f));
        g.drawFittedText ("Waiting for a phrase to end.\nThe tail after it shows here.", inner.toNearestInt(),
                          juce::Justification::centred, 3, 0.9f);
        return;
    }

    inner.removeFromLeft (22.0f);
    inner.removeFromBottom (12.0f);
    const Chart chart { inner.withTrimmedTop (6.0f) };

    paintVerdictLine (g, verdictRow, *ending, corridor);
    paintGrid (g, chart);

    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (chart.area.expanded (2.0f).toNearestInt());

    if (corridor.isUsable())
        paintCorridor (g, chart, corridor);

    paintCurve (g, chart, *ending);

    if (artistTailDb)
        paintArtist (g, chart, artistName, *artistTailDb);

    if (ending->tailDb)
        plot::paintDot (g, chart.at (TailCorridor::judgedMs, *ending->tailDb), tailColour (*ending, corridor), 8.0f,
                        14.0f);
}
