/*
 * Draws the parts that plots share straight into the caller's graphics context, from text, tags
 * and cards to lines, dots and grids; a few helpers only return a string, colour or path. The
 * grids are built from the straight line and axis label functions, so a change to those shows in
 * both grids. The line functions set no colour, which is why each grid sets one just before its
 * lines.
 */
#include "ui/displays/common/PlotPainting.h"

#include "grading/NumberText.h"

namespace plot
{
juce::String oneDecimal (float value)
{
    return numbers::fixed (value, 1);
}

juce::String shortened (const juce::Font& face, juce::String text, float width)
{
    constexpr auto ellipsis = "...";

    const auto fullWidth = textWidth (face, text);

    if (fullWidth <= width)
        return text;

    // A first cut in proportion to the width leaves the loop below few characters to drop: a text
    // of 40 characters that is 200 pixels wide keeps 20 for a width of 100.
    text = text.substring (0, (int) ((float) text.length() * clampUnit (width / fullWidth)));

    // The ellipsis counts towards the width, and spaces before it are trimmed. If nothing fits,
    // the text ends up empty and the bare ellipsis is returned, whatever its width.
    while (text.isNotEmpty() && textWidth (face, text + ellipsis) > width)
        text = text.dropLastCharacters (1).trimEnd();

    return text + ellipsis;
}

void paintParagraph (juce::Graphics& g, const juce::String& text, Area box, const juce::Font& face, juce::Colour ink,
                     Fitting fitting, juce::Justification placing)
{
    g.setFont (face);
    g.setColour (ink);
    g.drawFittedText (text, box.toNearestInt(), placing, fitting.mostLines, fitting.minimumScale);
}

void paintLabel (juce::Graphics& g, const juce::String& text, Area box, const juce::Font& face, juce::Colour ink,
                 juce::Justification placing)
{
    // The patch has the measured size of the text and is placed by the same justification, so it
    // dims only what lies right behind the words and not the whole box.
    const auto inked = placing.appliedToRectangle (Area (textWidth (face, text), face.getHeight()), box);
    shapes::fillRounded (g, inked.expanded (3.0f, 1.0f), 3.0f, colour (Role::background).withAlpha (0.72f));
    drawLabel (g, text, box, face, ink, placing);
}

void paintTag (juce::Graphics& g, const juce::String& text, juce::Point<float> topRight, juce::Colour ink, bool lit)
{
    constexpr float corner = 4.0f, padding = 7.0f;

    const auto face = boldFont (9.5f);
    const auto width = textWidth (face, text) + 2.0f * padding;
    const Area box (topRight.x - width, topRight.y, width, tagHeight);

    shapes::fillRounded (g, box, corner, colour (Role::well).withAlpha (0.92f));

    // The tint goes over the nearly opaque base, so a lit tag covers what is behind it as well as
    // an unlit one.
    if (lit)
        shapes::fillRounded (g, box, corner, ink.withAlpha (0.16f));

    shapes::outlineInside (g, box, corner, ink.withAlpha (0.6f));
    drawLabel (g, text, box, face, ink, juce::Justification::centred);
}

juce::Colour cardColour()
{
    return overBackground (colour (Role::well).withAlpha (0.55f));
}

void paintCard (juce::Graphics& g, Area card)
{
    shapes::fillRounded (g, card, cardCorner, cardColour());
    shapes::outlineInside (g, card, cardCorner, colour (Role::outline));
}

void drawAroundCard (juce::Graphics& g, const lane::Layer& layer, Area card)
{
    const juce::Graphics::ScopedSaveState saved (g);
    // The hole is inset by the corner radius, which keeps the layer visible around the card's
    // rounded corners. The card has to be painted afterwards, or the middle stays bare.
    g.excludeClipRegion (card.reduced (cardCorner).toNearestInt());
    layer.draw (g);
}

void paintAxisLabel (juce::Graphics& g, const juce::String& text, Area box, float alpha, juce::Justification placing)
{
    drawLabel (g, text, box, regularFont (10.0f), colour (Role::dimText).withAlpha (alpha), placing);
}

void paintEmptyText (juce::Graphics& g, const juce::String& text, Area box, float fontHeight)
{
    drawLabel (g, text, box, regularFont (fontHeight), colour (Role::dimText).withAlpha (0.8f),
               juce::Justification::centred);
}

void horizontalLine (juce::Graphics& g, Area span, float y)
{
    if (span.getWidth() > 0.0f)
        g.fillRect (span.getX(), std::round (y), span.getWidth(), 1.0f);
}

void verticalLine (juce::Graphics& g, Area span, float x)
{
    if (span.getHeight() > 0.0f)
        g.fillRect (std::round (x), span.getY(), 1.0f, span.getHeight());
}

void dashedHorizontalLine (juce::Graphics& g, Area span, float y, Dashes dashes)
{
    // The last dash is cut at the edge: dashes of 7 with gaps of 4 over 25 pixels start at 0, 11
    // and 22, and the last is 3 long. Dash and gap must add up to more than zero, or x never moves
    // on.
    for (auto x = span.getX(); x < span.getRight(); x += dashes.dash + dashes.gap)
        g.fillRect (x, y - dashes.thickness / 2.0f, std::min (dashes.dash, span.getRight() - x), dashes.thickness);
}

void dashedVerticalLine (juce::Graphics& g, Area span, float x, Dashes dashes)
{
    for (auto y = span.getY(); y < span.getBottom(); y += dashes.dash + dashes.gap)
        g.fillRect (x - dashes.thickness / 2.0f, y, dashes.thickness, std::min (dashes.dash, span.getBottom() - y));
}

void strokeDashed (juce::Graphics& g, const juce::Path& path, Dashes dashes)
{
    const float lengths[] { dashes.dash, dashes.gap };
    juce::Path dashed;
    // The dashes come back as outlines of the given thickness, so they are filled and not stroked.
    juce::PathStrokeType (dashes.thickness).createDashedStroke (dashed, path, lengths, 2);
    g.fillPath (dashed);
}

void strokeCurve (juce::Graphics& g, const juce::Path& path, juce::Colour tint, float thickness)
{
    g.setColour (tint);
    g.strokePath (path, shapes::roundStroke (thickness));
}

void fillAndOutline (juce::Graphics& g, const juce::Path& path, juce::Colour fill, juce::Colour outline,
                     float thickness)
{
    g.setColour (fill);
    g.fillPath (path);
    g.setColour (outline);
    g.strokePath (path, juce::PathStrokeType (thickness));
}

void paintDot (juce::Graphics& g, juce::Point<float> centre, juce::Colour dot, float diameter, float haloDiameter,
               float haloAlpha)
{
    // The halo goes first so that the dot lies on top. Multiplying the alpha makes the halo of a
    // half-transparent dot fainter too.
    g.setColour (dot.withMultipliedAlpha (haloAlpha));
    g.fillEllipse (Area (haloDiameter, haloDiameter).withCentre (centre));
    g.setColour (dot);
    g.fillEllipse (Area (diameter, diameter).withCentre (centre));
}

juce::Path diamond (juce::Point<float> centre, float radius)
{
    juce::Path path;
    path.addQuadrilateral (centre.x, centre.y - radius, centre.x + radius, centre.y, centre.x, centre.y + radius,
                           centre.x - radius, centre.y);
    return path;
}

void paintSecondsGrid (juce::Graphics& g, Area plot, int spanSeconds)
{
    g.setColour (colour (Role::grid).withAlpha (0.22f));

    for (int second = 1; second < spanSeconds; ++second)
        verticalLine (g, plot, plot.getRight() - plot.getWidth() * (float) second / (float) spanSeconds);

    g.setColour (colour (Role::grid).withAlpha (0.45f));
    horizontalLine (g, plot, plot.getCentreY());
}

void paintTimeLabels (juce::Graphics& g, Area row, int spanSeconds, float alpha)
{
    paintAxisLabel (g, juce::String (spanSeconds) + " s ago", row.withWidth (80.0f), alpha);
    paintAxisLabel (g, "now", row.withLeft (row.getRight() - 60.0f), alpha, juce::Justification::centredRight);
}

void paintLevelGrid (juce::Graphics& g, Area plot, const LevelAxis& axis, int stepDb, const juce::String& unit,
                     int spanSeconds)
{
    constexpr float labelAlpha = 0.85f;

    const auto timeRow = Area (plot.getX(), plot.getBottom() - 20.0f, plot.getWidth(), 14.0f).reduced (8.0f, 0.0f);
    // Rounded down to a multiple of the step, also below zero: a top of -3 with steps of 12 starts
    // at -12.
    const auto highestDb = (int) std::floor (axis.topDb / (float) stepDb) * stepDb;

    // A level exactly at the bottom gets no line: a top of 0 and a span of 48 in steps of 12 end
    // at -36. The step must be positive for the loop to end.
    for (auto levelDb = highestDb; (float) levelDb > axis.topDb - axis.spanDb; levelDb -= stepDb)
    {
        const auto y = axis.yOf ((float) levelDb);
        g.setColour (colour (Role::grid).withAlpha (0.3f));
        horizontalLine (g, plot, y);

        // The lowest label gives way to the time label in the same corner.
        if (const Area label (timeRow.getX(), y - 15.0f, 80.0f, 14.0f); ! label.reduced (3.0f).intersects (timeRow))
            paintAxisLabel (g, juce::String (levelDb) + " " + unit, label, labelAlpha);
    }

    paintTimeLabels (g, timeRow, spanSeconds, labelAlpha);
}
} // namespace plot
