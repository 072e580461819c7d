#pragma once

#include "ui/displays/common/Axes.h"
#include "ui/look/Layer.h"
#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"

#include <juce_graphics/juce_graphics.h>

/** The strokes, labels and furniture that the tab displays have in common. A line that is not given
    a colour takes the context's current one. */
namespace plot
{
using Area = juce::Rectangle<float>;

/** "16.3". */
juce::String oneDecimal (float value);

/** The text, cut and ended with an ellipsis if it is wider than this. */
juce::String shortened (const juce::Font&, juce::String text, float width);

struct Fitting
{
    int mostLines;
    float minimumScale;
};

/** A text that may wrap, and is squeezed before it is cut. */
void paintParagraph (juce::Graphics&, const juce::String&, Area, const juce::Font&, juce::Colour, Fitting,
                     juce::Justification = juce::Justification::centred);

/** A label that data may pass behind: it gets a patch of the background, so that it stays readable. */
void paintLabel (juce::Graphics&, const juce::String&, Area, const juce::Font&, juce::Colour,
                 juce::Justification = juce::Justification::centredLeft);

constexpr float tagHeight = 16.0f;

/** A name in an outlined box, to go beside its curve. A lit one is tinted as well. */
void paintTag (juce::Graphics&, const juce::String&, juce::Point<float> topRight, juce::Colour, bool lit = false);

constexpr float cardCorner = 8.0f;

/** The opaque fill of a card. */
juce::Colour cardColour();
void paintCard (juce::Graphics&, Area);

/** Draws a layer except where a card will cover it, which saves copying a third of it. */
void drawAroundCard (juce::Graphics&, const lane::Layer&, Area card);

/** A small dim number or word along an axis. */
void paintAxisLabel (juce::Graphics&, const juce::String&, Area, float alpha,
                     juce::Justification = juce::Justification::centredLeft);

/** The dim sentence that a plot shows until there is something to draw. */
void paintEmptyText (juce::Graphics&, const juce::String&, Area, float fontHeight = 12.0f);

/** One-pixel lines across an area, on the nearest whole pixel. */
void horizontalLine (juce::Graphics&, Area, float y);
void verticalLine (juce::Graphics&, Area, float x);

struct Dashes
{
    float dash, gap, thickness = 1.0f;
};

/** The dashes and the colour of every artist-overlay line. */
constexpr Dashes overlayDashes { 7.0f, 4.0f, 1.5f };

inline juce::Colour overlayInk()
{
    return overlayGold.withAlpha (0.9f);
}

void dashedHorizontalLine (juce::Graphics&, Area, float y, Dashes);
void dashedVerticalLine (juce::Graphics&, Area, float x, Dashes);
void strokeDashed (juce::Graphics&, const juce::Path&, Dashes);

/** A line along a path, with round joints and ends. */
void strokeCurve (juce::Graphics&, const juce::Path&, juce::Colour, float thickness);

void fillAndOutline (juce::Graphics&, const juce::Path&, juce::Colour fill, juce::Colour outline,
                     float thickness = 1.0f);

/** A dot in a faint halo of its own colour. */
void paintDot (juce::Graphics&, juce::Point<float> centre, juce::Colour, float diameter, float haloDiameter,
               float haloAlpha = 0.3f);

juce::Path diamond (juce::Point<float> centre, float radius);

/** The grid of a mirrored-band plot: a line for each second of its span, and the centre line. */
void paintSecondsGrid (juce::Graphics&, Area plot, int spanSeconds);

/** "4 s ago" and "now" at the two ends of a row. */
void paintTimeLabels (juce::Graphics&, Area row, int spanSeconds, float alpha);

/** The grid of a full-height level plot: a labelled line every stepDb, and the time labels along the bottom. */
void paintLevelGrid (juce::Graphics&, Area plot, const LevelAxis&, int stepDb, const juce::String& unit,
                     int spanSeconds);
} // namespace plot
