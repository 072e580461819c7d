#pragma once

#include "ui/panels/picker/PickerItems.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace picker
{
class ArtistSection;
class LaneSection;
} // namespace picker

/** The pop-up in which the user chooses the lane, the artist overlay, or either. It sizes itself, leaves the background
    to the call-out box around it, and dismisses that box after a choice. See Pickers.h for ready ones.
    Message thread only.
*/
class LanePicker : public juce::Component
{
public:
    using LaneItem = picker::LaneItem;
    using ArtistItem = picker::ArtistItem;
    using Suggestion = picker::Suggestion;

    /** There is a lane section when there are lanes, and an artist section in artists mode. */
    LanePicker (const std::vector<LaneItem>& lanes, int currentLane, const std::vector<ArtistItem>& artists,
                juce::String currentArtist, std::vector<Suggestion> suggestions, bool artistsMode);
    ~LanePicker() override;

    /** Lists only that genre's artists, or all of them when the genre has no chip. */
    void showGenre (const juce::String& genre);

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;

    /** With the chosen lane's index, even if it is the one in use. */
    std::function<void (int)> onLane;

    /** With the chosen overlay key; empty for "NO ARTIST", and when the artist in use is chosen again. */
    std::function<void (const juce::String&)> onPick;

    /** From the destructor, however the pop-up was closed. */
    std::function<void()> onClosed;

private:
    void pickLane (int index);
    void pickArtist (const juce::String& key);

    const juce::String artistInUse;
    std::unique_ptr<picker::LaneSection> laneSection;
    std::unique_ptr<picker::ArtistSection> artistSection;
};
