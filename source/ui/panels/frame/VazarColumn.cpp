/*
 * Draws two LED bars with a value above each, a name below and a decibel scale between them.
 * setLevels() and setCell() store new values and ask for a repaint only if something changed.
 * paint() renews the cached backdrop of unlit LEDs, names and scale when it is out of date, then
 * draws lit LEDs, ticks and values over it. The rows from layOutLeds() serve both layers, so lit
 * and unlit LEDs coincide. Levels, ticks and scale marks get their height from yFor().
 */
#include "ui/panels/frame/VazarColumn.h"

#include "ui/look/Palette.h"
#include "ui/look/Text.h"

namespace
{
using Meter = VazarColumn::Meter;

constexpr std::array meters { Meter::peak, Meter::loudness };
// In the enum's order, because indexOf() uses the enum's value as the index.
constexpr std::array meterNames { "PEAK", "LUFS" };
constexpr int floorDb = -60;
constexpr float redZoneDb = -1.0f, barWidth = 8.0f, narrowestSqueeze = 0.7f;

constexpr size_t indexOf (Meter meter)
{
    return static_cast<size_t> (meter);
}

juce::ColourGradient levelGradient (juce::Rectangle<float> area)
{
    const auto accent = colour (Role::accent), bright = colour (Role::accentBright);
    auto gradient = juce::ColourGradient::vertical (accent.interpolatedWith (colour (Role::accentDeep), 0.55f),
                                                    area.getBottom(), colour (Role::alert), area.getY());
    // Position 0 is the bottom and 1 the top: -36 dB lands at 1 - 36/60 = 0.4, and -18 dB at 0.7.
    const auto addStop = [&gradient] (double db, juce::Colour tint) { gradient.addColour (1.0 - db / floorDb, tint); };

    addStop (-36.0, accent);
    addStop (-18.0, accent.interpolatedWith (bright, 0.45f));
    addStop (-8.0, bright);
    // This stop and the next are only 0.18 dB apart, which makes a nearly hard edge at -1 dB
    // instead of a slow blend into the alert colour.
    addStop (redZoneDb - 0.09, bright.interpolatedWith (white(), 0.6f));
    addStop (redZoneDb + 0.09, colour (Role::alert));
    return gradient;
}

/** A number of the scale in the middle of a hairline. */
void paintScaleMark (juce::Graphics& g, int db, juce::Rectangle<float> line)
{
    constexpr float gap = 3.0f;
    const auto font = boldFont (9.0f);
    const auto number = juce::String (db);
    const auto isTop = db == 0;

    drawLabel (g, number, line.withSizeKeepingCentre (28.0f, 12.0f), font,
               colour (Role::dimText).brighter (isTop ? 0.4f : 0.15f), juce::Justification::centred);

    // The line is cut in two around the number: 40 wide with a number of 12 leaves (40 - 12) / 2 -
    // 3 = 11 on each side. With no length left, only the number is drawn.
    if (const auto length = (line.getWidth() - textWidth (font, number)) / 2.0f - gap; length > 0.0f)
    {
        g.setColour (white (isTop ? 0.3f : 0.16f));
        g.fillRect (line.removeFromLeft (length));
        g.fillRect (line.removeFromRight (length));
    }
}
} // namespace

void VazarColumn::setCell (Meter meter, const Cell& cell)
{
    auto& held = cells[indexOf (meter)];

    if (held.text != cell.text || held.warn != cell.warn || ! isSame (held.value, cell.value)
        || held.valid != cell.valid)
    {
        held = cell;
        repaint();
    }
}

void VazarColumn::setLevels (float peakDb, float loudnessDb)
{
    auto changed = assignIfChanged (levelsDb[indexOf (Meter::peak)], peakDb);
    // Joined with |= so that the second level is stored even when the first has changed; a
    // short-circuiting || would skip it.
    changed |= assignIfChanged (levelsDb[indexOf (Meter::loudness)], loudnessDb);

    if (changed)
        repaint (vazarArea().toNearestInt().expanded (6));
}

std::optional<Meter> VazarColumn::cellAt (juce::Point<int> point) const
{
    if (! contentArea().contains (point))
        return std::nullopt;

    // The middle divides the whole content area, so the texts and the scale count as part of a
    // meter too. A point exactly on the middle belongs to loudness.
    return point.toFloat().x < vazarArea().getCentreX() ? Meter::peak : Meter::loudness;
}

juce::Rectangle<int> VazarColumn::contentArea() const
{
    return getLocalBounds().reduced (8, 10).withTrimmedLeft (1);
}

juce::Rectangle<float> VazarColumn::vazarArea() const
{
    // The 20 for the names is the gap of 6 plus the text height of 14 in paintBackdrop(). A column
    // 300 high leaves 300 - 20 - 25 - 20 = 235 for the LEDs.
    constexpr int valuesHeight = 25, namesHeight = 20;

    auto area = contentArea();
    area.removeFromTop (valuesHeight);
    area.removeFromBottom (namesHeight);
    return area.toFloat();
}

juce::Rectangle<float> VazarColumn::barArea (Meter meter) const
{
    const auto both = vazarArea().reduced (9.0f, 0.0f);
    return both.withX (meter == Meter::peak ? both.getX() : both.getRight() - barWidth).withWidth (barWidth);
}

juce::Rectangle<int> VazarColumn::textBox (Meter meter, float top, int height) const
{
    // Centred on its bar and wider than it: 8 + 2 * 18 = 44.
    return barArea (meter).withY (top).expanded (18.0f, 0.0f).toNearestInt().withHeight (height);
}

float VazarColumn::yFor (float db) const
{
    const auto area = vazarArea();
    // 0 dB is the top edge, -15 dB a quarter of the way down and -60 dB the bottom. The clamp
    // keeps louder and quieter values, such as silenceDb, on those edges.
    return area.getY() + area.getHeight() * std::clamp (db / floorDb, 0.0f, 1.0f);
}

juce::Rectangle<float> VazarColumn::Leds::at (Meter meter, float rowTop) const
{
    return { lefts[indexOf (meter)], rowTop, width, height };
}

void VazarColumn::layOutLeds (float scale)
{
    const auto origin = lane::originInWindow (*this, scale);
    const auto area = vazarArea() * scale + origin;
    // Sizes here are whole physical pixels, with at least 2 lit and 1 dark per row. At scale 1.5
    // the pitch is round(4.5) = 5 and the LED 3 high; at scale 1 they are 3 and 2.
    const auto pitch = std::max (3.0f, std::round (3.0f * scale));
    const auto height = std::clamp (std::round (2.0f * scale), 2.0f, pitch - 1.0f);

    leds.rowTops.clear();

    // Rows are stacked upwards from the bottom edge, and one that would cross the top edge is left
    // out. Each is stored in component units, because paint() draws in those.
    for (auto y = std::floor (area.getBottom()) - height; y >= std::ceil (area.getY()); y -= pitch)
        leds.rowTops.push_back ((y - origin.y) / scale);

    for (const auto meter : meters)
        leds.lefts[indexOf (meter)] = (std::round (barArea (meter).getX() * scale + origin.x) - origin.x) / scale;

    leds.width = std::max (2.0f, std::round (barWidth * scale)) / scale;
    leds.height = height / scale;
}

void VazarColumn::paint (juce::Graphics& g)
{
    const auto scale = lane::pixelScale (g);

    if (backdrop.needsDrawing (*this, getLocalBounds().toFloat(), scale, lane::hashCombine (0, activePalette())))
    {
        // Must come before paintBackdrop(), which reads the new rows.
        layOutLeds (scale);
        paintBackdrop (*backdrop.graphics());
    }

    backdrop.draw (g);

    for (const auto meter : meters)
    {
        paintLitLeds (g, meter);
        paintCell (g, meter);
    }
}

void VazarColumn::paintBackdrop (juce::Graphics& g) const
{
    for (const auto meter : meters)
    {
        for (const auto rowTop : leds.rowTops)
        {
            const auto led = leds.at (meter, rowTop);
            g.setColour (led.getCentreY() < yFor (redZoneDb) ? colour (Role::alert).withAlpha (0.16f) : white (0.055f));
            g.fillRect (led);
        }

        drawFittedLabel (g, meterNames[indexOf (meter)], textBox (meter, vazarArea().getBottom() + 6.0f, 14),
                         boldFont (10.0f), colour (Role::dimText), narrowestSqueeze, juce::Justification::centred);
    }

    paintScale (g);
}

void VazarColumn::paintScale (juce::Graphics& g) const
{
    constexpr float heightForFineSteps = 220.0f;
    // Steps of 6 dB give ten numbers, 0 to -54; steps of 12 give five, 0 to -48. The floor itself
    // gets none.
    const auto stepDb = vazarArea().getHeight() >= heightForFineSteps ? 6 : 12;
    const auto betweenBars = barArea (Meter::peak).getUnion (barArea (Meter::loudness)).reduced (barWidth + 2.0f, 0.0f);

    for (int db = 0; db > floorDb; db -= stepDb)
        paintScaleMark (g, db, betweenBars.withY (yFor (static_cast<float> (db)) - 0.5f).withHeight (1.0f));
}

void VazarColumn::paintLitLeds (juce::Graphics& g, Meter meter) const
{
    const auto levelY = yFor (getLevel (meter));
    juce::RectangleList<float> lit;

    // An LED is lit once the level reaches its centre. At or below -60 dB the level lies on the
    // bottom edge, under the lowest centre, so none is lit.
    for (const auto rowTop : leds.rowTops)
        if (const auto led = leds.at (meter, rowTop); led.getCentreY() >= levelY)
            lit.addWithoutMerging (led);

    // The gradient spans the full area, not just the lit part, so an LED's colour depends on its
    // height and doesn't shift with the level.
    g.setGradientFill (levelGradient (vazarArea()));
    g.fillRectList (lit);
}

void VazarColumn::paintCell (juce::Graphics& g, Meter meter) const
{
    const auto& cell = getCell (meter);

    // Without rows, min_element would return the end iterator, which must not be dereferenced.
    if (cell.valid && cell.value > floorDb && ! leds.rowTops.empty())
    {
        const auto idealTop = yFor (cell.value) - leds.height / 2.0f;
        const auto isNearer = [idealTop] (float a, float b)
        { return std::abs (a - idealTop) < std::abs (b - idealTop); };
        // The tick snaps to an LED row, so it shares the LEDs' pixel edges. On a tie the lower row
        // wins, as it comes first.
        const auto rowTop = *std::min_element (leds.rowTops.begin(), leds.rowTops.end(), isNearer);

        g.setColour (colour (Role::text).withAlpha (0.95f));
        g.fillRect (leds.at (meter, rowTop).expanded (2.0f, 0.0f));
    }

    drawFittedLabel (g, cell.text, textBox (meter, contentArea().toFloat().getY(), 18), boldFont (12.5f),
                     alertOr (Role::text, cell.warn), narrowestSqueeze, juce::Justification::centred);
}
