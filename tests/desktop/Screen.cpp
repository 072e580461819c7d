/*
 * Talks to the X server directly to copy a window's pixels into an image and to ask the window
 * manager to close a window. Each call opens a connection of its own, which ends with the call.
 */
#include "desktop/Desktop.h"

// In a file of its own, because these headers define macros with everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
// The deleter closes the connection when the caller's scope ends, which also flushes requests
// still in Xlib's buffer, such as the event that askToClose() sends.
auto connect()
{
    return std::unique_ptr<Display, int (*) (Display*)> (XOpenDisplay (nullptr), XCloseDisplay);
}
} // namespace

// The framework's createSnapshotOfNativeWindow() frees shared memory that it never attached, which can end the program.
juce::Image desktop::pictureOf (const juce::String& window)
{
    const auto display = connect();
    const auto id = (::Window) window.getLargeIntValue();

    XWindowAttributes size {};
    // The size has to come first: XGetImage fails for an area that reaches beyond the window.
    XGetWindowAttributes (display.get(), id, &size);

    auto* const pixels =
        XGetImage (display.get(), id, 0, 0, (unsigned) size.width, (unsigned) size.height, AllPlanes, ZPixmap);
    juce::Image picture (juce::Image::RGB, size.width, size.height, false);
    const juce::Image::BitmapData target (picture, juce::Image::BitmapData::writeOnly);

    // The X pixel need not carry an alpha value, so each is made opaque.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            target.setPixelColour (x, y, juce::Colour ((juce::uint32) XGetPixel (pixels, x, y)).withAlpha (1.0f));

    XDestroyImage (pixels);
    return picture;
}

void desktop::askToClose (const juce::String& window)
{
    const auto display = connect();

    XEvent request {};
    request.xclient.type = ClientMessage;
    request.xclient.window = (::Window) window.getLargeIntValue();
    request.xclient.message_type = XInternAtom (display.get(), "_NET_CLOSE_WINDOW", False);
    request.xclient.format = 32;

    // Window managers listen on the root window with these masks, so the request goes there and
    // names its target in the window field.
    XSendEvent (display.get(), XDefaultRootWindow (display.get()), False,
                SubstructureRedirectMask | SubstructureNotifyMask, &request);
}
