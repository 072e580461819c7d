/*
 * Paints the still part of the tone plot from back to front: shade, grid, corridor, artist, labels
 * and legend. The painters take their positions from the same `ToneAxes`, so lines, curves and
 * labels agree. `contentKey` folds the lane, the overlay, the averaging time, the palette and the
 * eased curves into one number, by which a cached picture can be told from a new one. The struct
 * holds references to the curves and the database, which must outlive it.
 */
#include "ui/displays/tone/ToneBackdrop.h"

#include "grading/NumberText.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/look/Rendered.h"
#include "ui/look/Tip.h"

namespace
{
using plot::Area;

// Both the grid lines and the labels under them are made from this table, so an entry added here
// gets both.
constexpr std::pair<float, const char*> gridFrequencies[] {
    { 100.0f, "100" },   { 250.0f, "250" }, { 500.0f, "500" },   { 1000.0f, "1k" },
    { 2500.0f, "2.5k" }, { 5000.0f, "5k" }, { 10000.0f, "10k" },
};

constexpr float gridLevelsDb[] { -10.0f, 0.0f, 10.0f, 20.0f };

struct Region
{
    const char* name;
    float lowHz, highHz;
};

// Each region starts where the one before it ends, and together they span the whole frequency
// axis.
constexpr Region regions[] {
    { "BASS", 50.0f, 250.0f },        { "LOW MIDS", 250.0f, 500.0f },      { "MIDS", 500.0f, 2000.0f },
    { "PRESENCE", 2000.0f, 5000.0f }, { "BRILLIANCE", 5000.0f, 10000.0f }, { "AIR", 10000.0f, 20000.0f },
};

void paintGrid (juce::Graphics& g, const ToneAxes& axes)
{
    g.setColour (colour (Role::grid).withAlpha (0.28f));

    for (const auto& line : gridFrequencies)
        plot::verticalLine (g, axes.area, axes.xOf (line.first));

    for (const auto levelDb : gridLevelsDb)
    {
        // The 0 dB line is drawn stronger than the others, as the reference for the rest.
        g.setColour (colour (Role::grid).withAlpha (juce::exactlyEqual (levelDb, 0.0f) ? 0.5f : 0.26f));
        plot::horizontalLine (g, axes.area, axes.yOf (levelDb));
    }
}

void paintCorridor (juce::Graphics& g, const ToneAxes& axes, const CorridorCurves& corridor)
{
    const auto accent = colour (Role::accent);
    const auto glow = axes.areaUnder (corridor.middle);
    // The gradient starts at the highest point of the glow rather than at the top of the plot, so
    // the colour is at its strongest at the peak whatever the curve's level.
    g.setGradientFill (juce::ColourGradient::vertical (accent.withAlpha (0.2f), glow.getBounds().getY(),
                                                       accent.withAlpha (0.0f), axes.area.getBottom()));
    g.fillPath (glow);

    // The outline runs along the top from left to right and back along the bottom from right to
    // left. Without the reversed order it would cross itself.
    auto band = axes.curvePath (corridor.top);
    const auto lowerEdge = axes.pointsOf (corridor.bottom);
    std::for_each (lowerEdge.rbegin(), lowerEdge.rend(), [&] (auto point) { band.lineTo (point); });
    band.closeSubPath();
    g.setColour (accent.withAlpha (0.15f));
    g.fillPath (band);

    // Each line is a wide faint stroke under a narrow stronger one, which gives it a soft glow.
    for (const auto* edge : { &corridor.top, &corridor.bottom })
    {
        const auto line = axes.curvePath (*edge);
        plot::strokeCurve (g, line, accent.withAlpha (0.1f), 3.0f);
        plot::strokeCurve (g, line, accent.withAlpha (0.45f), 1.0f);
    }

    const auto typical = axes.curvePath (corridor.middle);
    plot::strokeCurve (g, typical, accent.withAlpha (0.07f), 11.0f);
    plot::strokeCurve (g, typical, accent.withAlpha (0.16f), 6.0f);
    plot::strokeCurve (g, typical, colour (Role::good), 3.0f);
}

// Needs an overlay with an artist, which `drawOverlay` checks first. Every alpha is multiplied by
// the overlay's opacity, so songs and median fade together.
void paintArtist (juce::Graphics& g, const ToneAxes& axes, const OverlayCurve& overlay, const HitStrands& database)
{
    constexpr int mostSongsDrawn = 60; // more would bury the median

    if (overlay.artist->songs <= mostSongsDrawn)
    {
        const auto key = artistOverlayKey (overlay.artist->name);

        for (const auto& song : database.songs)
            if (database.inOverlay (song, key))
                plot::strokeCurve (g, axes.curvePath (song.bands), overlayGold.withAlpha (0.16f * overlay.opacity),
                                   0.8f);
    }

    // Drawn after the songs, so that the median stays on top of them.
    const auto median = axes.curvePath (overlay.curve);
    plot::strokeCurve (g, median, overlayGold.withAlpha (0.12f * overlay.opacity), 8.0f);
    plot::strokeCurve (g, median, overlayGold.withAlpha (overlay.opacity), 2.2f);
}

void paintLabels (juce::Graphics& g, const ToneAxes& axes)
{
    constexpr float alpha = 0.85f;
    // A box 100 px wide, centred on a frequency, with its top `rise` px above the bottom of the
    // plot.
    const auto under = [&] (float hz, float rise, float height)
    { return Area (axes.xOf (hz) - 50.0f, axes.area.getBottom() - rise, 100.0f, height); };

    // The box is 14 px high and starts 15 px above its grid line, so the text ends just clear of
    // the line.
    for (const auto levelDb : gridLevelsDb)
        plot::paintAxisLabel (g, lane::signedDb (levelDb, 0), { 8.0f, axes.yOf (levelDb) - 15.0f, 60.0f, 14.0f },
                              alpha);

    for (const auto& [hz, label] : gridFrequencies)
        plot::paintAxisLabel (g, label, under (hz, 20.0f, 14.0f), alpha, juce::Justification::centred);

    // The geometric mean is the middle of a region on a logarithmic axis: BASS is centred at sqrt
    // (50 * 250), about 112 Hz, not at 150 Hz. The names end 24 px above the bottom, and the
    // frequencies start at 20 px, so the two rows do not touch.
    for (const auto& region : regions)
        drawLabel (g, region.name, under (std::sqrt (region.lowHz * region.highHz), 36.0f, 12.0f), boldFont (8.5f),
                   colour (Role::dimText).withAlpha (0.55f), juce::Justification::centred);
}

void paintLegendLine (juce::Graphics& g, const ToneBackdrop& backdrop)
{
    const auto separator = juce::String::fromUTF8 ("  ·  ");
    const auto font = regularFont (10.0f);
    // Short times keep one decimal, since rounding 1.5 s to a whole number would mislead.
    const auto seconds = numbers::fixed (backdrop.averagingSeconds, backdrop.averagingSeconds < 2.0f ? 1 : 0);
    const auto text = backdrop.lane->display + separator + juce::String (backdrop.lane->n) + " hit vocals" + separator
                      + seconds + " s average";
    const Area row (8.0f, 8.0f, 0.8f * backdrop.axes.area.getWidth(), 14.0f);

    // The artist goes first, so that its patch does not dim the end of the lane's text.
    if (const auto& overlay = backdrop.overlay; overlay.artist != nullptr)
    {
        // The artist's text starts where the lane's text will end.
        const auto rest = row.withTrimmedLeft (textWidth (font, text));
        const auto count =
            " (" + juce::String (overlay.artist->songs) + " " + overlay.songsWord() + " measured, not graded)";
        // Only the name is shortened: the width of the separator and the count is set aside first,
        // so the count stays whole.
        const auto name =
            plot::shortened (font, overlay.artist->name, rest.getWidth() - textWidth (font, separator + count));
        plot::paintLabel (g, separator + name + count, rest, font, overlayGold.withAlpha (0.9f * overlay.opacity));
    }

    plot::paintLabel (g, text, row, font, colour (Role::dimText));
}
} // namespace

// The corridor waits until `syncLane` has filled its curves, and the artist is drawn only together
// with it. The legend needs just the lane, which it reads without a check of its own.
void ToneBackdrop::drawOverlay (juce::Graphics& g) const
{
    lane::paintFloorShade (g, axes.area, axes.area.getHeight());
    paintGrid (g, axes);

    if (lane != nullptr && corridor.isSet)
    {
        paintCorridor (g, axes, corridor);

        if (overlay.artist != nullptr)
            paintArtist (g, axes, overlay, database);
    }

    paintLabels (g, axes);

    if (lane != nullptr)
        paintLegendLine (g, *this);
}

std::uint64_t ToneBackdrop::contentKey() const
{
    constexpr float steps = 50.0f;

    // The lane and the artist count by address, not by content. The opacity is rounded to steps of
    // a fiftieth, so the tail of a fade keeps the same key.
    auto key = lane::hashCombine (0, reinterpret_cast<std::uintptr_t> (lane),
                                  reinterpret_cast<std::uintptr_t> (overlay.artist),
                                  std::round (steps * overlay.opacity), averagingSeconds, activePalette());

    // At 50 steps per dB, -12.341 and -12.345 both round to -617 and give the same key.
    for (const auto* curve : { &corridor.middle, &corridor.top, &corridor.bottom, &overlay.curve })
        for (const auto levelDb : *curve)
            key = lane::hashCombine (key, juce::roundToInt (steps * levelDb));

    return key;
}
