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

juce::RectangleList<int> HeadlessPeer::paintRepainted (float scale)
{
    fitPicture (scale);
    auto areas = std::exchange (repainted, {});

    if (areas.isEmpty())
        return areas;

    juce::RectangleList<int> pixels;

    for (const auto& area : areas)
        pixels.add (area * scale);

    // The picture stays, as a real window's image does, and only what is redrawn is cleared.
    for (const auto& area : pixels)
        picture.clear (area);

    const auto context = getComponent().getLookAndFeel().createGraphicsContext (picture, {}, pixels);
    context->addTransform (juce::AffineTransform::scale (scale));
    handlePaint (*context);
    return areas;
}

/** A new size or scale needs a new picture, all of it drawn. */
void HeadlessPeer::fitPicture (float scale)
{
    const auto size = (bounds.withZeroOrigin().toFloat() * scale).getSmallestIntegerContainer();

    if (juce::exactlyEqual (scale, pictureScale) && picture.getBounds() == size)
        return;

    pictureScale = scale;
    picture = juce::Image (juce::Image::ARGB, std::max (size.getWidth(), 1), std::max (size.getHeight(), 1), true);
    repainted = bounds.withZeroOrigin();
}
} // namespace test
