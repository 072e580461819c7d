/*
 * Paints a row of tabs as flaps hanging from the bar's top edge, and turns mouse input into a
 * selection. A press and an outside call both go through setSelected, which stores the tab,
 * repaints and, if asked, calls onChange. Hovering and attention dots change only the look. The
 * setters go through assignIfChanged, so that a repeated value costs no repaint. Painting and hit
 * testing share tabBounds, which keeps the two in step.
 */
#include "ui/displays/tabbar/TabBar.h"

#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/tabbar/TabIcons.h"
#include "ui/look/Change.h"
#include "ui/look/Pointer.h"
#include "ui/look/SoftTouch.h"

namespace
{
constexpr int endMargin = 8;
constexpr float cornerRadius = 7.0f, iconSize = 13.0f, iconGap = 6.0f;

/** Rounded below, and open at the top, where it runs out of the bar. */
juce::Path flapShape (juce::Rectangle<float> flap)
{
    const auto left = flap.getX(), right = flap.getRight(), bottom = flap.getBottom();

    juce::Path path;
    // The top edge lies above the component, so its stroke is clipped away and the flap looks
    // open.
    path.startNewSubPath (left, -1.0f);
    path.lineTo (left, bottom - cornerRadius);
    path.quadraticTo (left, bottom, left + cornerRadius, bottom);
    path.lineTo (right - cornerRadius, bottom);
    path.quadraticTo (right, bottom, right, bottom - cornerRadius);
    path.lineTo (right, -1.0f);
    path.closeSubPath();
    return path;
}
} // namespace

void TabBar::setSelected (TabId tab, bool notify)
{
    if (! assignIfChanged (selected, tab))
        return;

    repaint();

    // By now the new tab is stored, so a handler that calls getSelected sees it.
    if (notify && onChange)
        onChange (tab);
}

void TabBar::setAttention (TabId tab, bool on)
{
    if (assignIfChanged (attention[tabs::index (tab)], on))
        repaint();
}

juce::Rectangle<int> TabBar::tabBounds (TabId tab) const
{
    // Whole pixels only, with the remainder left at the right end: seven tabs in a 700 px bar get
    // (700 - 16) / 7 = 97 px each, and 5 px stay over. In a bar narrower than its margins the
    // width is 0, and tabAt finds nothing.
    const auto width = std::max (0, getWidth() - 2 * endMargin) / tabs::count;
    return { endMargin + static_cast<int> (tab) * width, 0, width, getHeight() };
}

std::optional<TabId> TabBar::tabAt (juce::Point<int> point) const
{
    for (const auto tab : tabs::all)
        if (tabBounds (tab).contains (point))
            return tab;

    return std::nullopt;
}

void TabBar::mouseDown (const juce::MouseEvent& event)
{
    if (const auto tab = tabAt (event.getPosition()))
        setSelected (*tab, true);
}

void TabBar::mouseMove (const juce::MouseEvent& event)
{
    setHovered (tabAt (event.getPosition()));
}

void TabBar::mouseExit (const juce::MouseEvent&)
{
    setHovered (std::nullopt);
}

void TabBar::setHovered (std::optional<TabId> tab)
{
    // Moves within one tab end here, so the cursor and the picture change only when the pointer
    // crosses a border.
    if (! assignIfChanged (hovered, tab))
        return;

    pointer::showHand (*this, tab.has_value());
    repaint();
}

void TabBar::paint (juce::Graphics& g)
{
    g.fillAll (colour (Role::surface));
    softtouch::paintGrain (g, getLocalBounds().toFloat(), nullptr, 1.0f);

    // The order matters: the outline has to cross the closed flaps, and the open flap then has to
    // cover the outline.
    for (const auto tab : tabs::all)
        if (tab != selected)
            paintClosedTab (g, tab);

    g.setColour (colour (Role::outline));
    g.fillRect (getLocalBounds().withHeight (1));

    paintOpenTab (g);
}

void TabBar::paintClosedTab (juce::Graphics& g, TabId tab) const
{
    const auto isHovered = hovered == tab;
    // The shorter the trim, the lower the flap hangs: 8 px for a closed tab, 6 for a hovered one
    // and 3 for the open one.
    const auto flap = tabBounds (tab).reduced (2, 0).withTrimmedBottom (isHovered ? 6 : 8).toFloat();
    const auto shape = flapShape (flap);

    g.setColour (black (0.2f));
    g.fillPath (shape);
    g.setGradientFill (
        shapes::verticalGradient (flap, white (isHovered ? 0.08f : 0.05f), white (isHovered ? 0.045f : 0.02f)));
    g.fillPath (shape);
    g.setColour (black (0.25f));
    g.strokePath (shape, juce::PathStrokeType (1.0f));

    paintContent (g, tab, flap.getCentre().translated (0.0f, -0.5f), colour (isHovered ? Role::text : Role::dimText));
}

void TabBar::paintOpenTab (juce::Graphics& g) const
{
    const auto flap = tabBounds (selected).withTrimmedBottom (3).toFloat();
    const auto shape = flapShape (flap);

    g.setColour (colour (Role::background));
    g.fillPath (shape);
    g.setColour (colour (Role::outline));
    g.strokePath (shape, juce::PathStrokeType (1.0f));

    const auto glow = flap.reduced (cornerRadius, 0.0f);
    softtouch::paintGlowLine (g, glow.getX(), flap.getBottom() - 2.5f, glow.getWidth(), colour (Role::highlight), 0.9f);

    // Break the bar's top line, so that the flap joins the display.
    g.setColour (colour (Role::background));
    // This covers y from -1 to 1.5, and with it the 1 px line from paint. The inset of 1 px at
    // each side spares the flap's own side strokes.
    g.fillRect (flap.reduced (1.0f, 0.0f).withY (-1.0f).withHeight (2.5f));

    paintContent (g, selected, flap.getCentre().translated (0.0f, -1.0f), colour (Role::highlight).brighter (0.4f));
}

void TabBar::paintContent (juce::Graphics& g, TabId tab, juce::Point<float> centre, juce::Colour ink) const
{
    const auto font = boldFont (10.0f);
    const auto labelWidth = textWidth (font, tabs::title (tab));
    // Icon, gap and label are centred as one group: a 40 px label makes it 59 px wide, starting
    // 29.5 px left of the centre. The attention dot is not counted, so it can come and go without
    // moving the label.
    const auto left = centre.x - (iconSize + iconGap + labelWidth) / 2.0f;
    const auto labelX = left + iconSize + iconGap;

    drawTabIcon (g, tab, { left, centre.y - iconSize / 2.0f, iconSize, iconSize }, ink);
    drawLabel (g, tabs::title (tab), { labelX, centre.y - 7.0f, labelWidth + 2.0f, 14.0f }, font, ink);

    if (hasAttention (tab))
        plot::paintDot (g, { labelX + labelWidth + 7.5f, centre.y - 2.5f }, colour (Role::alert), 5.0f, 9.0f, 0.25f);
}
