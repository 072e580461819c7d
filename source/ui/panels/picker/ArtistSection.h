#pragma once

#include "ui/panels/picker/ArtistGrid.h"
#include "ui/panels/picker/SearchField.h"

namespace picker
{
/** The picker's artists: a search field, the closest three, genre chips, the scrolling grid and "NO ARTIST". */
class ArtistSection : public HotspotPanel
{
public:
    static constexpr float searchWidth = 200.0f;

    /** onChosen is called with an empty key for "NO ARTIST". Escape dismisses the call-out box. */
    ArtistSection (const std::vector<ArtistItem>& artists, const juce::String& artistInUse,
                   std::vector<Suggestion> closest, const ArtistChoice& onChosen);

    /** Clears the search text and selects the genre's chip, or "ALL" when there is none. */
    void showGenre (const juce::String& genre);

    void focusSearch();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Chip
    {
        juce::String genre, label;
        Area bounds {};
    };

    static std::vector<Chip> chipsFor (const std::vector<ArtistItem>& artists);
    void refilter();

    void layOutCards (Area row);
    void layOutChips (Area row);
    void layOutFooter (Area row);
    Area cardBounds (std::size_t place) const;

    void paintSuggestions (juce::Graphics&) const;
    void paintCard (juce::Graphics&, std::size_t place) const;
    void paintChip (juce::Graphics&, const Chip&) const;
    void paintFooter (juce::Graphics&) const;

    const juce::String currentArtist;
    const ArtistChoice choose;
    std::vector<Suggestion> suggestions;
    std::vector<Chip> chips;
    juce::String genreFilter;

    Area header, closestCaption, cards, disclaimer, noArtistButton;
    SearchField search;
    ArtistGrid grid;
    juce::Viewport viewport;
};
} // namespace picker
