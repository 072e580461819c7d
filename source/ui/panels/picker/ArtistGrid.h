#pragma once

#include "ui/panels/picker/PickerItems.h"
#include "ui/panels/popup/HotspotPanel.h"

namespace picker
{
/** Called with an overlay key. */
using ArtistChoice = std::function<void (const juce::String&)>;

/** The artists that pass the filter, four to a row. It is as tall as its rows, and is meant to scroll in a viewport. */
class ArtistGrid : public HotspotPanel
{
public:
    ArtistGrid (std::vector<ArtistItem> allArtists, juce::String artistInUse, ArtistChoice onChosen);

    /** Shows the artists with the text anywhere in their name, in either case. Without a text it shows those of the
        genre, and without a genre all.
    */
    void filter (const juce::String& text, const juce::String& genre);

    /** Does nothing while no artist is shown. */
    void chooseFirst() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    Area cellBounds (std::size_t place) const;
    void paintCell (juce::Graphics&, const ArtistItem&, Area cell) const;

    const std::vector<ArtistItem> artists;
    const juce::String currentArtist;
    const ArtistChoice choose;

    std::vector<const ArtistItem*> shown;
};
} // namespace picker
