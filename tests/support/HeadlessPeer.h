#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** The platform's side of a test::Window: it sits at the screen's origin, and draws only when asked to. */
class HeadlessPeer : public juce::ComponentPeer
{
public:
    HeadlessPeer (juce::Component& owner, int flags);
    ~HeadlessPeer() override;

    /** Where the framework finds the pointer when it asks the platform. */
    static void placePointer (juce::Point<float> position);

    /** What has been asked to repaint since it was last painted or taken, in the peer's coordinates. */
    juce::RectangleList<int> repainted;

    /** Paints what has been asked to repaint, as a Linux window does once a frame, and forgets it: each area is
        cleared and then drawn through one context clipped to them all, at this scale. Returns those areas.
    */
    juce::RectangleList<int> paintRepainted (float scale);

    /** The window as it was last painted, in physical pixels. */
    const juce::Image& getPicture() const { return picture; }

    void repaint (const juce::Rectangle<int>& area) override
    {
        repainted.add (area.getIntersection (bounds.withZeroOrigin()));
    }
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    bool contains (juce::Point<int> point, bool) const override { return bounds.contains (point); }

    using ComponentPeer::globalToLocal;
    using ComponentPeer::localToGlobal;
    juce::Point<float> localToGlobal (juce::Point<float> point) override { return point; }
    juce::Point<float> globalToLocal (juce::Point<float> point) override { return point; }

    void* getNativeHandle() const override { return nullptr; }
    bool isShowing() const override { return true; }
    bool isFocused() const override { return true; }
    bool isMinimised() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool setAlwaysOnTop (bool) override { return true; }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    juce::StringArray getAvailableRenderingEngines() override { return {}; }

    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setMinimised (bool) override {}
    void setFullScreen (bool) override {}
    void setIcon (const juce::Image&) override {}
    void setAlpha (float) override {}
    void toFront (bool) override {}
    void toBehind (ComponentPeer*) override {}
    void grabFocus() override {}
    void performAnyPendingRepaintsNow() override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

private:
    void fitPicture (float scale);

    juce::Rectangle<int> bounds;
    juce::Image picture;
    float pictureScale = 0.0f;
    std::function<void()> restorePlatform;
};
} // namespace test
