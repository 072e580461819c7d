#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
class HeadlessPeer;

/** Shows a component in a window that needs no display, and plays the user. Events enter where the platform's would,
    so hit testing, enter and exit, mouse listeners, isMouseOver(), isShowing() and keyboard focus all work.

    Size the component first, and have one Window at a time. Points are in the component's coordinates; use centreOf()
    or pointIn() for a child's.
*/
class Window
{
public:
    using Point = juce::Point<float>;

    explicit Window (juce::Component& componentToShow);
    ~Window();

    Point pointIn (const juce::Component& child, Point local) const;
    Point centreOf (const juce::Component& child) const;

    /** Moves the pointer, dragging if a button is down. */
    void moveTo (Point point);
    void leave();
    void press (Point point, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier);
    void release();

    /** Puts this much time before the next event, without waiting. */
    void linger (int milliseconds);

    void click (Point point, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier);
    void click (const juce::Component& child) { click (centreOf (child)); }
    void doubleClick (Point point);
    void drag (Point from, Point to);

    /** Positive is up; one notch of a wheel is about 0.2. */
    void wheel (Point point, float deltaY);

    /** Sends the key to whatever has the focus, or else to the component. True if something used it. */
    bool pressKey (const juce::KeyPress& key);
    void type (const juce::String& text);

    /** What has been asked to repaint since the last call or paint; empty if nothing has. */
    juce::Rectangle<int> takeRepaintedArea();

    /** Paints what has been asked to repaint, as the platform does once a frame, and returns those areas. */
    juce::RectangleList<int> paintRepainted (float scale = 1.0f);

    /** The window as last painted, at that scale. */
    const juce::Image& getPicture() const;

private:
    class Frame;

    HeadlessPeer& peer() const;
    void send (Point point, juce::ModifierKeys buttons);

    juce::Component& content;
    std::unique_ptr<Frame> frame;
    Point pointer;
    juce::ModifierKeys held;

    JUCE_DECLARE_NON_COPYABLE (Window)
};

/** Runs the message loop until the condition holds. False if it still doesn't after many seconds. */
bool runMessagesUntil (const std::function<bool()>& condition);
} // namespace test
