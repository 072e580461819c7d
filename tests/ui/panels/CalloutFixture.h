/*
 * Shows a panel inside a call-out box in a test window, for tests that click, type and take
 * pictures. show() wraps the panel in its scaled content and opens the box, and the helpers turn
 * the panel's units into window positions. Dismissal arrives as a posted message, so isOpen()
 * delivers pending messages before it looks.
 */
#pragma once

#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/look/CustomLookAndFeel.h"
#include "ui/panels/popup/ScaledCallout.h"

#include <gmock/gmock.h>

/** A panel in a real, modal call-out box in a window. Points and areas are in the panel's own units. */
struct CalloutFixture : testing::Test
{
    using Point = juce::Point<float>;

    CalloutFixture()
    {
        host.setLookAndFeel (&lookAndFeel);
        host.setSize (1000, 720);
    }

    template <typename Panel>
    Panel& show (std::unique_ptr<Panel> newPanel, float zoom = 1.0f)
    {
        /* The old box and content must go before their pointers are replaced below. */
        close();
        /* Ownership moves into the content, so this reference and the panel pointer hold until the
           next close() or show(). */
        auto& shown = *newPanel;
        panel = &shown;
        content = std::make_unique<ScaledCallout> (std::move (newPanel), zoom);
        box = std::make_unique<juce::CallOutBox> (*content, juce::Rectangle (450, 10, 100, 24), &host);
        /* Entered without asking for deletion on dismissal, so the box outlives it and isOpen()
           can still query it. */
        box->enterModalState();
        return shown;
    }

    void close()
    {
        /* The box refers to the content, so it has to go first. */
        box.reset();
        content.reset();
    }

    /** Delivers everything that has been posted so far. */
    static void settle()
    {
        auto delivered = false;
        /* Messages arrive in the order they were posted, so once this one runs, those before it
           have run too. */
        juce::MessageManager::callAsync ([&delivered] { delivered = true; });
        ASSERT_TRUE (test::runMessagesUntil ([&delivered] { return delivered; }));
    }

    bool isOpen() const
    {
        settle();
        return box->isVisible();
    }

    Point at (Point local) const { return window.pointIn (*panel, local); }
    void click (Point local) { window.click (at (local)); }

    int pixelsOf (juce::Colour ink, juce::Rectangle<int> area) const
    {
        /* Rendered at twice the scale, so the area is doubled, and one square unit counts as up to
           four pixels. */
        return test::findPixels (test::render (*panel, 2.0f), area * 2, ink).count;
    }

    void savePicture (const juce::String& name)
    {
        test::savePicture (test::render (host).getClippedImage (box->getBounds()), name);
    }

    /* Members are destroyed from the bottom up: the box before its content, the window before the
       host, and the look-and-feel after the host that uses it. */
    CustomLookAndFeel lookAndFeel;
    juce::Component host;
    test::Window window { host };
    juce::Component* panel = nullptr;
    std::unique_ptr<ScaledCallout> content;
    std::unique_ptr<juce::CallOutBox> box;
};
