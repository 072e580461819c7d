/*
 * Lets the user resize the plug-in window from a grip in its bottom right corner. The constructor
 * wires the grip's callbacks: a drag passes through the window's constrainer, while a reset or a
 * choice from the menu sets a percentage of the standard size. The badge is drawn only while the
 * grip reports a drag, so both ends of a drag repaint the window to bring it up and take it away.
 */
#include "ui/editor/layout/WindowSizer.h"

#include "ui/editor/layout/Sizing.h"
#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"

WindowSizer::WindowSizer (juce::AudioProcessorEditor& windowToSize) : window (windowToSize)
{
    grip.onStart = [this]
    {
        dragStartBounds = window.getBounds();
        window.repaint();
    };

    grip.onDrag = [this] (juce::Point<int> offset) { dragTo (offset); };
    grip.onEnd = [this] { window.repaint(); };
    grip.onReset = [this] { setPercent (100); };
    grip.onMenu = [this] { showSizeMenu(); };
    window.addAndMakeVisible (grip);
}

void WindowSizer::layOut()
{
    // Leaves 5 pixels free on the right and below: in a window 900 wide the grip runs from 871 to
    // 895.
    grip.setBounds (window.getWidth() - 29, window.getHeight() - 27, 24, 22);
    grip.toFront (false);
}

void WindowSizer::dragTo (juce::Point<int> offset)
{
    // The offset is added to the bounds stored when the drag began, not to the current ones, so
    // successive calls do not add up: from a width of 900, an offset of -50 gives 850 however
    // often it arrives. The lower limit of 0 keeps negative sizes from the constrainer.
    const auto bounds = dragStartBounds.withSize (std::max (dragStartBounds.getWidth() + offset.x, 0),
                                                  std::max (dragStartBounds.getHeight() + offset.y, 0));
    // The flags name the bottom and right edges as the moving ones, so the top left corner stays
    // put when the constrainer alters the size. The window must have a constrainer by now.
    window.getConstrainer()->setBoundsForComponent (&window, bounds, false, false, true, true);
}

void WindowSizer::setPercent (int percent)
{
    window.setBounds (sizing::atPercent (window.getBounds(), percent));
}

void WindowSizer::showSizeMenu()
{
    constexpr int tickedWithinPercent = 1;

    juce::PopupMenu menu;
    menu.setLookAndFeel (&window.getLookAndFeel());
    menu.addSectionHeader ("WINDOW SIZE");

    for (const auto percent : { 100, 125, 150, 175, 200 })
        menu.addItem (percent, juce::String (percent) + "%", true,
                      std::abs (sizing::percentOf (window.getBounds()) - percent) <= tickedWithinPercent);

    menu.showMenuAsync (
        juce::PopupMenu::Options().withTargetComponent (grip).withParentComponent (&window).withMinimumWidth (110),
        [this, alive = juce::Component::SafePointer (&grip)] (int percent)
        {
            // The menu answers later, when the grip may be gone, and this object with it. A result
            // of 0 means that it was dismissed, which is why the item ids can be the percentages
            // themselves.
            if (alive != nullptr && percent > 0)
                setPercent (percent);
        });
}

void WindowSizer::paintBadge (juce::Graphics& g) const
{
    constexpr float height = 20.0f;
    const juce::Colour face (0xf20c0d11);

    if (! grip.isDragging())
        return;

    const auto text = juce::String (sizing::percentOf (window.getBounds())) + "%";
    const auto font = boldFont (10.0f);
    const auto width = textWidth (font, text) + 22.0f;
    // The right end sits one pixel left of the grip, whose left edge is 29 pixels in from the
    // window's.
    const juce::Rectangle badge ((float) window.getWidth() - 30.0f - width, (float) window.getHeight() - 38.0f, width,
                                 height);

    shapes::fillRounded (g, badge, height / 2.0f, face);
    shapes::outlineInside (g, badge, height / 2.0f, colour (Role::highlight).withAlpha (0.6f));
    drawLabel (g, text, badge, font, colour (Role::text), juce::Justification::centred);
}
