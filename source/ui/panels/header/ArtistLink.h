#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The header's ARTIST key. It names the artist laid over the displays, opens the artist picker, and has a cross that
    takes the artist away.
*/
class ArtistLink : public juce::Component
{
public:
    ArtistLink();

    /** The key was clicked. It stays down until setPressed (false). */
    std::function<void()> onClick;
    std::function<void()> onClear;

    /** Another name has changed preferredWidth(). */
    std::function<void()> onLayoutChange;

    /** The name to show; empty for none. */
    void setArtist (const juce::String& name);
    const juce::String& getArtist() const { return artistName; }

    bool isPressed() const { return pressed; }
    void setPressed (bool shouldBePressed);

    int preferredWidth() const;
    bool isOverClear (juce::Point<int> point) const;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    float nameWidth() const;
    void paintName (juce::Graphics&, juce::Rectangle<float> room, bool hovered) const;

    juce::String artistName;
    bool pressed = false;
};
