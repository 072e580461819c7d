/*
 * Draws a row of equally wide segments and slides a thumb to the chosen one. A click is turned
 * into an index by segmentAt() and passed to setSelected(), which changes `selected` at once and,
 * while the switch is on screen, lets the animation bring `shown` after it. Painting reads `shown`
 * for the thumb, the dividers and the light on the labels, so these can stand between two
 * segments, while `selected` is what callers are told. Labels, dividers, hover patch and thumb
 * take their place from segment(), which keeps them aligned.
 */
#include "ui/panels/header/ModeSwitch.h"

#include "ui/look/Change.h"
#include "ui/look/Easing.h"
#include "ui/look/Palette.h"
#include "ui/look/Pointer.h"
#include "ui/look/Shapes.h"
#include "ui/look/SoftTouch.h"
#include "ui/look/Text.h"

namespace
{
constexpr double slideMs = 170.0;
constexpr float trackInset = 0.5f, thumbInset = 2.0f, trackRadius = 6.0f, thumbRadius = 4.0f;

juce::Font switchFont()
{
    return boldFont (10.0f);
}
} // namespace

ModeSwitch::ModeSwitch (juce::StringArray optionTexts, juce::String captionText)
    : options (std::move (optionTexts)),
      caption (std::move (captionText))
{
    jassert (! options.isEmpty());
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setRepaintsOnMouseActivity (true);
}

void ModeSwitch::setSelected (int index, bool notify)
{
    // The upper limit is the last index, so with three options 7 becomes 2. This needs at least
    // one option, or the upper limit would lie below the lower.
    if (! assignIfChanged (selected, std::clamp (index, 0, options.size() - 1)))
        return;

    if (isShowing())
    {
        // Starts from where the thumb is drawn now, not from the previous choice, so a second
        // click during a slide doesn't make it jump.
        slideFrom = shown;
        slide.start();
    }
    else
    {
        // A slide that is still running would write its own position over `shown` at the next
        // tick.
        slide.stop();
        shown = static_cast<float> (selected);
    }

    repaint();

    // Comes last, so a callback that asks for getSelected() gets the new index.
    if (notify && onChange)
        onChange (selected);
}

bool ModeSwitch::slideThumb (double elapsedMs)
{
    shown = std::lerp (slideFrom, static_cast<float> (selected), easing::easedOut (elapsedMs, slideMs));
    repaint();
    // With steps of exactly 16 ms the eleventh, at 176 ms, is the first to end the slide.
    return elapsedMs < slideMs;
}

float ModeSwitch::captionWidth() const
{
    // The gap belongs to the caption: without one the segments begin at the left edge.
    constexpr float gap = 8.0f;
    return caption.isEmpty() ? 0.0f : textWidth (switchFont(), caption) + gap;
}

int ModeSwitch::getPreferredWidth() const
{
    constexpr float padding = 22.0f;
    auto widest = 0.0f;

    for (const auto& option : options)
        widest = std::max (widest, textWidth (switchFont(), option));

    // The segments are equally wide, so the widest label sets the width for them all. Three
    // options with a widest label of 30 need 3 * (30 + 22) = 156, plus the caption.
    return juce::roundToInt (captionWidth() + static_cast<float> (options.size()) * (widest + padding));
}

juce::Rectangle<float> ModeSwitch::segmentsArea() const
{
    return getLocalBounds().toFloat().withTrimmedLeft (captionWidth());
}

// The position may be a fraction, as it is for a sliding thumb. On a track 150 wide with three
// options, position 1.5 gives a segment 50 wide that starts 75 from the left.
juce::Rectangle<float> ModeSwitch::segment (float position) const
{
    const auto track = segmentsArea().reduced (trackInset);
    const auto width = track.getWidth() / static_cast<float> (options.size());
    return track.withWidth (width).translated (position * width, 0.0f);
}

int ModeSwitch::segmentAt (juce::Point<int> point) const
{
    const auto area = segmentsArea();

    if (! area.contains (point.toFloat()))
        return -1;

    const auto share = (static_cast<float> (point.x) - area.getX()) / area.getWidth();
    // A point 80 into an area 150 wide with three options gives 1.6, so index 1. The limit keeps
    // rounding at the right end from giving an index past the last.
    return std::min (static_cast<int> (share * static_cast<float> (options.size())), options.size() - 1);
}

void ModeSwitch::mouseMove (const juce::MouseEvent&)
{
    // The automatic repaint set up in the constructor covers entering, leaving and pressing, but
    // not a move from one segment to the next.
    repaint();
}

void ModeSwitch::mouseUp (const juce::MouseEvent& event)
{
    // The segment under the release counts, and a release on the caption chooses nothing.
    if (const auto index = segmentAt (event.getPosition()); index >= 0 && pointer::isClick (event))
        setSelected (index, true);
}

void ModeSwitch::paint (juce::Graphics& g)
{
    // The hovered segment is worked out afresh for each paint, so there is no hover state to keep
    // up to date.
    const auto position = pointer::positionOver (*this);
    const auto hovered = position ? segmentAt (*position) : -1;

    drawLabel (g, caption, getLocalBounds().toFloat().withWidth (captionWidth()), switchFont(), colour (Role::dimText));
    softtouch::paintTrack (g, segmentsArea().reduced (trackInset), trackRadius);
    // From here on the order is the stacking: the thumb covers the dividers and the hover patch,
    // and the labels lie on top.
    paintDividers (g);

    if (hovered >= 0 && hovered != selected)
        shapes::fillRounded (g, segment (static_cast<float> (hovered)).reduced (thumbInset), thumbRadius,
                             white (0.04f));

    paintThumb (g);
    paintLabels (g, hovered);
}

void ModeSwitch::paintDividers (juce::Graphics& g) const
{
    constexpr float thumbReachInSegments = 0.9f;
    g.setColour (white (0.06f));

    for (int i = 1; i < options.size(); ++i)
    {
        const auto position = static_cast<float> (i);
        // Divider i is the left edge of segment i, which is i - 0.5 when measured between segment
        // centres. With the thumb at 1, dividers 1 and 2 are 0.5 away and hidden, while divider 3
        // is 1.5 away and drawn.
        const auto isBesideThumb = std::abs (position - 0.5f - shown) <= thumbReachInSegments;

        if (! isBesideThumb)
            g.fillRect (segment (position).withWidth (1.0f).translated (-0.5f, 0.0f).reduced (0.0f, 5.0f));
    }
}

void ModeSwitch::paintThumb (juce::Graphics& g) const
{
    const auto thumb = segment (shown).reduced (thumbInset);
    const auto face = colour (Role::surface);

    shapes::fillRounded (g, thumb.translated (0.0f, 1.0f), thumbRadius, black (0.3f));
    g.setGradientFill (shapes::verticalGradient (thumb, face.brighter (0.2f), face.brighter (0.1f)));
    g.fillRoundedRectangle (thumb, thumbRadius);

    g.setColour (white (0.07f));
    // Shortened by the corner radius at both ends, so that the light edge stays on the straight
    // part of the top.
    g.fillRect (thumb.reduced (thumbRadius, 0.5f).withHeight (1.0f));

    const auto glow = thumb.reduced (6.0f, 0.0f);
    softtouch::paintGlowLine (g, glow.getX(), glow.getBottom() - 3.0f, glow.getWidth(), colour (Role::highlight),
                              0.85f);
}

void ModeSwitch::paintLabels (juce::Graphics& g, int hovered) const
{
    const auto lit = colour (Role::highlight).brighter (0.5f);

    for (int i = 0; i < options.size(); ++i)
    {
        const auto position = static_cast<float> (i);
        // The light passes from label to label with the thumb: at 1.25, label 1 gets 0.75 of it
        // and label 2 gets 0.25.
        const auto overThumb = std::max (0.0f, 1.0f - std::abs (position - shown));
        const auto ink = colour (i == hovered ? Role::text : Role::dimText).interpolatedWith (lit, overThumb);

        drawLabel (g, options[i], segment (position).reduced (thumbInset).withTrimmedBottom (2.0f), switchFont(), ink,
                   juce::Justification::centred);
    }
}
