#if defined(__linux__)
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#endif

#include "support/HeadlessPeer.h"

namespace test
{
#if JUCE_LINUX
// There may be no X server, or one that other tests share, so the two calls that involve its pointer are replaced.
namespace
{
juce::Point<int> pointer;

Bool queryPointer (::Display*, ::Window, ::Window*, ::Window*, int* x, int* y, int*, int*, unsigned int* mask)
{
    *x = pointer.x;
    *y = pointer.y;
    *mask = juce::ModifierKeys::currentModifiers.isLeftButtonDown() ? Button1Mask : 0;
    return True;
}

std::function<void()> takeOverPointer()
{
    juce::XWindowSystem::getInstance(); // loads the real calls, or finds that there is no server
    auto* calls = juce::X11Symbols::getInstance();

    const auto query = std::exchange (calls->xQueryPointer, queryPointer);
    const auto define = std::exchange (calls->xDefineCursor, [] (::Display*, ::Window, ::Cursor) { return 0; });

    return [calls, query, define]
    {
        calls->xQueryPointer = query;
        calls->xDefineCursor = define;
    };
}
} // namespace

void HeadlessPeer::placePointer (juce::Point<float> position)
{
    pointer = position.roundToInt();
}
#else
namespace
{
std::function<void()> takeOverPointer()
{
    return [before = juce::Desktop::getMousePosition()] { juce::Desktop::setMousePosition (before); };
}
} // namespace

void HeadlessPeer::placePointer (juce::Point<float> position)
{
    juce::Desktop::setMousePosition (position.roundToInt());
}
#endif

HeadlessPeer::HeadlessPeer (juce::Component& owner, int flags)
    : ComponentPeer (owner, flags),
      restorePlatform (takeOverPointer())
{
}

HeadlessPeer::~HeadlessPeer()
{
    restorePlatform();
}
} // namespace test
