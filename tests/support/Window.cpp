/*
 * Plays a user's mouse and keyboard on a component without a display. A Frame holds the component
 * and owns a headless peer, into which send() feeds mouse events with times of their own. The
 * pointer's place and the held buttons are remembered between calls, so a move after a press is a
 * drag. Callers use the component's coordinates, while the peer works in the frame's.
 */
#include "support/Window.h"

#include "support/HeadlessPeer.h"
#include "ui/look/VazarTypefaces.h"

namespace test
{
namespace
{
constexpr auto mouse = juce::MouseInputSource::InputSourceType::mouse;

/** Events carry their own clock, so that a slow machine can't turn a click into a long press. It starts far ahead of
    the real one, which the framework stamps on the moves that it makes up.
*/
juce::int64 eventTimeMs = juce::Time::currentTimeMillis() + 86'400'000;

// Only the events' clock moves on, so nothing waits.
void pauseTooLongForADoubleClick()
{
    eventTimeMs += 5000;
}
} // namespace

class Window::Frame : public juce::Component
{
public:
    explicit Frame (juce::Component& shown)
    {
        fitAround (shown);
        addAndMakeVisible (shown);
        setVisible (true);
    }

private:
    juce::ComponentPeer* createNewPeer (int style, void*) override { return new HeadlessPeer (*this, style); }

    // Lets the frame follow when the component resizes itself.
    void childBoundsChanged (juce::Component* child) override { fitAround (*child); }

    void fitAround (const juce::Component& shown)
    {
        // Reaches from the frame's origin to the component's far corner, so a component 100 wide
        // at x = 10 needs a width of 110.
        setSize (shown.getBoundsInParent().getRight(), shown.getBoundsInParent().getBottom());
    }

    // Keys that nothing has the focus for arrive here, as they would at a plug-in's window.
    bool keyPressed (const juce::KeyPress& key) override
    {
        // With the focus inside the frame, the key has already passed through the focused
        // component and its parents, so handing it on would deliver it twice.
        return ! hasKeyboardFocus (true) && getChildComponent (0)->keyPressed (key);
    }

    juce::SharedResourcePointer<VazarTypefaces> typefaces;
};

Window::Window (juce::Component& componentToShow)
    : content (componentToShow),
      frame (std::make_unique<Frame> (componentToShow))
{
    // Creates the peer, which the next two calls need. They put the pointer outside and drop the
    // first repaint requests, so a test starts with none.
    frame->addToDesktop (0);
    leave();
    takeRepaintedArea();
}

Window::~Window()
{
    // Releasing first makes the leave a plain move. The global modifiers and pointer are then
    // clean for the next window.
    release();
    leave();
}

HeadlessPeer& Window::peer() const
{
    // The cast holds because createNewPeer() makes no other kind.
    return *static_cast<HeadlessPeer*> (frame->getPeer());
}

Window::Point Window::pointIn (const juce::Component& child, Point local) const
{
    return content.getLocalPoint (&child, local);
}

Window::Point Window::centreOf (const juce::Component& child) const
{
    return pointIn (child, child.getLocalBounds().toFloat().getCentre());
}

// Takes the frame's coordinates. The framework's global modifiers and pointer are set before the
// event, so handlers that ask for them see matching values.
void Window::send (Point point, juce::ModifierKeys buttons)
{
    pointer = point;
    held = buttons;
    juce::ModifierKeys::currentModifiers = buttons;
    HeadlessPeer::placePointer (point);
    peer().handleMouseEvent (mouse, point, buttons, juce::MouseInputSource::defaultPressure,
                             juce::MouseInputSource::defaultOrientation, ++eventTimeMs);
}

void Window::moveTo (Point point)
{
    send (frame->getLocalPoint (&content, point), held);
}

void Window::leave()
{
    send ({ -100.0f, -100.0f }, held);
}

void Window::press (Point point, juce::ModifierKeys buttons)
{
    // Keeps this press from pairing with an earlier click. The move then comes before the button
    // goes down, so the component sees the pointer enter first.
    pauseTooLongForADoubleClick();
    moveTo (point);
    send (pointer, buttons);
}

void Window::release()
{
    send (pointer, {});
}

void Window::linger (int milliseconds)
{
    eventTimeMs += milliseconds;
}

void Window::click (Point point, juce::ModifierKeys buttons)
{
    press (point, buttons);
    release();
}

void Window::doubleClick (Point point)
{
    click (point);
    // Sent without the pause in press(), so this press comes 2 ms after the first on the events'
    // clock.
    send (pointer, juce::ModifierKeys::leftButtonModifier);
    release();
}

void Window::drag (Point from, Point to)
{
    press (from);
    // The stop halfway gives the component more than one drag event.
    moveTo ((from + to) / 2.0f);
    moveTo (to);
    release();
}

void Window::wheel (Point point, float deltaY)
{
    moveTo (point);
    peer().handleMouseWheel (mouse, pointer, ++eventTimeMs, { 0.0f, deltaY, false, false, false });
}

bool Window::pressKey (const juce::KeyPress& key)
{
    return peer().handleKeyPress (key);
}

void Window::type (const juce::String& text)
{
    for (const auto character : text)
        pressKey ({ static_cast<int> (character), {}, character });
}

juce::Rectangle<int> Window::takeRepaintedArea()
{
    const auto area = std::exchange (peer().repainted, {}).getBounds();
    // One rectangle spans all requests, including any gap between them. An empty one is returned
    // without conversion.
    return area.isEmpty() ? area : content.getLocalArea (frame.get(), area);
}

juce::RectangleList<int> Window::paintRepainted (float scale)
{
    auto areas = peer().paintRepainted (scale);
    // The peer's areas are relative to the frame; for a component at (10, 0) they shift by -10.
    areas.offsetAll (content.getLocalPoint (frame.get(), juce::Point<int>()));
    return areas;
}

const juce::Image& Window::getPicture() const
{
    return peer().getPicture();
}

bool runMessagesUntil (const std::function<bool()>& condition)
{
    constexpr int sliceMs = 2, mostSlices = 15'000;

    // Up to 15,000 slices of 2 ms make about 30 seconds. A condition that already holds returns
    // without running any messages.
    for (int slice = 0; slice < mostSlices && ! condition(); ++slice)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (sliceMs);

    return condition();
}
} // namespace test
