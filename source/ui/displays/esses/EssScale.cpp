/*
 * Lays out the esses plot and maps levels to distances from its centre line. The constructor fixes
 * the plot and the row of marks from the display's size, and all later drawing is placed by these.
 * Levels are relative to the body, so 0 dB is the body's own line, and each level appears twice,
 * mirrored above and below the centre.
 */
#include "ui/displays/esses/EssScale.h"

#include "ui/displays/common/PlotPainting.h"
#include "ui/look/Tip.h"

// A display of 400 by 300 gives a plot of 342 by 232 that ends at 280, which leaves room for the
// time labels below. The limits keep sizes from going negative in a very small display, and the
// row of marks, normally centred at 35, moves up when the height is under 44.
EssScale::EssScale (juce::Rectangle<float> display)
    : plot (44.0f, 48.0f, std::max (display.getWidth() - 58.0f, 0.0f), std::max (display.getHeight() - 68.0f, 0.0f)),
      markRowY (26.0f + juce::jlimit (0.0f, 18.0f, display.getHeight() - 26.0f) / 2.0f)
{
}

float EssScale::halfHeight (float levelDb) const
{
    // -36 dB and below lie on the centre line, 14 dB and above at the edge. The body at 0 dB gets
    // 36 / 50 = 0.72 of the half height.
    constexpr float centreLineDb = -36.0f, edgeDb = 14.0f;
    return plot.getHeight() / 2.0f * clampUnit ((levelDb - centreLineDb) / (edgeDb - centreLineDb));
}

void EssScale::paintGrid (juce::Graphics& g) const
{
    constexpr plot::Dashes bodyDashes { 6.0f, 4.0f };

    plot::paintSecondsGrid (g, plot, spanSeconds);

    for (const auto levelDb : { 10, -10, -20 })
    {
        const auto y = yAbove ((float) levelDb);
        g.setColour (colour (Role::grid).withAlpha (0.25f));
        plot::horizontalLine (g, plot, y);
        plot::horizontalLine (g, plot, yBelow ((float) levelDb));
        // Only the upper line of each pair is labelled, in the margin left of the plot.
        plot::paintAxisLabel (g, lane::signedNumber (levelDb, 0), { 0.0f, y - 7.0f, 38.0f, 14.0f }, 0.75f,
                              juce::Justification::centredRight);
    }

    g.setColour (colour (Role::lightGrey).withAlpha (0.5f));
    plot::dashedHorizontalLine (g, plot, yAbove (0.0f), bodyDashes);
    plot::dashedHorizontalLine (g, plot, yBelow (0.0f), bodyDashes);
    plot::paintLabel (g, "your body (RMS)", { plot.getX() + 6.0f, yAbove (0.0f) - 16.0f, 140.0f, 14.0f },
                      regularFont (9.0f), colour (Role::dimText).withAlpha (0.9f));

    plot::paintTimeLabels (g, plot.withY (plot.getBottom() + 4.0f).withHeight (14.0f), spanSeconds, 0.8f);
}

void EssScale::paintArtist (juce::Graphics& g, const juce::String& name, float prominenceDb) const
{
    g.setColour (plot::overlayInk());
    plot::dashedHorizontalLine (g, plot, yAbove (prominenceDb), plot::overlayDashes);
    plot::dashedHorizontalLine (g, plot, yBelow (prominenceDb), plot::overlayDashes);

    // The plus is added by hand, while a negative number brings its own sign.
    plot::paintLabel (g, name + "'s S  " + (prominenceDb >= 0.0f ? "+" : "") + plot::oneDecimal (prominenceDb) + " dB",
                      plot.withTrimmedRight (10.0f).withY (yAbove (prominenceDb) - 16.0f).withHeight (14.0f),
                      boldFont (9.5f), plot::overlayInk(), juce::Justification::centredRight);
}
